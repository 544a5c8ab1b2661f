#include "FormVorn.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <limits>
#include <utility>

#include "CheckListBox.h"
#include "ChosenView.h"
#include "CountDialog.h"
#include "LinkActions.h"
#include "ErrorWords.h"
#include "FloatFormat.h"
#include "HandControl.h"
#include "HandlerGuard.h"
#include "ImageHost.h"
#include "Panel.h"
#include "PictureActions.h"
#include "RadioGroup.h"
#include "RunErrors.h"
#include "SolidActions.h"
#include "TextbookActions.h"
#include "UpDown.h"
#include "ViewMenu.h"

TFormVorn* FormVorn = nullptr;

TFormVorn::TFormVorn(QWidget* Parent) : QWidget(Parent) {
  FormVorn = this;
  // The error box speaks the window's language.
  SetExceptionWords(ErrorWords);
  CreateControls();
  SetTabOrder();
  ConnectHandlers();
  Hand = new THandControl(Shell());
  Pictures = new TPictureActions(Shell());
  Links = new TLinkActions(Shell(), [this] { return PanelView(); });
  SolidActions = new TSolidActions(Shell());
  Textbook = new TTextbookActions(Shell(), *RdoMensuu, *PnlMain);
  new TCountAction(Shell(), *PnlMain);
  ViewMenu = new TViewMenu(Shell(), {UpdObjectX, UpdObjectY, UpdObjectZ});
  Guarded(this, &TFormVorn::FormCreate)();
}

TFormVorn::~TFormVorn() {
  // The host refers to KivoImage1, which goes before the children do.
  delete KivoImage1Host;
  // A window made later has put its own pointer here, and that one must stay.
  if (FormVorn == this) FormVorn = nullptr;
}

void TFormVorn::ConnectHandlers() {
  connect(RdoMensuu, &TRadioGroup::Click, this, Guarded(this, &TFormVorn::RdoMensuuClick));
  // Bound to every change of a mark, so a mark set from the keyboard counts
  // at once rather than with the next click in the list.
  connect(ClbKatachi, &TCheckListBox::ClickCheck, this, Guarded(this, &TFormVorn::ClbKatachiClick));
  connect(RdoColor, &TRadioGroup::Click, this, Guarded(this, &TFormVorn::RdoColorClick));
  connect(RdoPaint, &TRadioGroup::Click, this, Guarded(this, &TFormVorn::RdoPaintClick));
  connect(RdoTouei, &TRadioGroup::Click, this, Guarded(this, &TFormVorn::RdoToueiClick));
  // clicked is not sent for setChecked, so code that sets the box calls ChkAxisClick itself. The
  // slider's valueChanged below is sent for setValue too, whenever the value differs.
  connect(ChkAxis, &QCheckBox::clicked, this, Guarded(this, &TFormVorn::ChkAxisClick));
  connect(BarSpeed, &QSlider::valueChanged, this, Guarded(this, &TFormVorn::BarSpeedChange));
  connect(UpdObjectX, &TUpDown::Changing, this, Guarded(this, &TFormVorn::UpdObjectXChanging));
  connect(UpdObjectY, &TUpDown::Changing, this, Guarded(this, &TFormVorn::UpdObjectYChanging));
  connect(UpdObjectZ, &TUpDown::Changing, this, Guarded(this, &TFormVorn::UpdObjectZChanging));
  connect(BtnKaiten, &QPushButton::clicked, this, Guarded(this, &TFormVorn::BtnKaitenClick));
  connect(BtnTeishi, &QPushButton::clicked, this, Guarded(this, &TFormVorn::BtnTeishiClick));
  connect(ButtonClose, &QPushButton::clicked, this, Guarded(this, &TFormVorn::ButtonCloseClick));
  connect(Timer1, &QTimer::timeout, this, Guarded(this, &TFormVorn::Timer1Timer));
  connect(KivoImage1Host, &TImageHost::Resized, this,
          Guarded(this, &TFormVorn::KivoImage1Resize, HandleExceptionLater));
}

TViewerShell TFormVorn::Shell() {
  return {*this, *KivoImage1Host, Viewer, [this] { return Timer1->isActive(); },
          [this] { return Timer1->interval(); }, {BtnKaiten, BtnTeishi, ButtonClose}};
}

void TFormVorn::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  FAligner.Arrange(rect());
}

void TFormVorn::SetTimerEnabled(bool Enabled) {
  if (!Enabled)
    Timer1->stop();
  else if (!Timer1->isActive())
    Timer1->start();
}

void TFormVorn::FormCreate() {
  RdoMensuuClick();
  RdoToueiClick();
  RdoColorClick();
  RdoPaintClick();
  BarSpeedChange();
  ClbKatachi->SetChecked(0, true);
  ClbKatachiClick();
  SetTimerEnabled(true);
  BtnKaiten->setEnabled(false);
  BtnTeishi->setEnabled(true);
  // The start zoom, for the screen's pixels.
  Viewer.SetPixelRatio(KivoImage1Host->devicePixelRatioF());
  View.OrbitLat = StartOrbitLat;
  View.OrbitLon = StartOrbitLon;
}

TChosenView TFormVorn::PanelView() const {
  TChosenView v;
  v.Solid = RdoMensuu->ItemIndex();
  std::uint8_t marks = 0;
  for (int i = 0; i < ClbKatachi->Count(); ++i)
    if (ClbKatachi->Checked(i)) marks = static_cast<std::uint8_t>(marks | (1u << i));
  v.Outlines = marks;
  v.Color = RdoColor->ItemIndex();
  v.Fill = RdoPaint->ItemIndex();
  v.Perspective = RdoTouei->ItemIndex() == 1;
  v.LookAt = std::array<int, 3>{UpdObjectX->Position(), UpdObjectY->Position(), UpdObjectZ->Position()};
  v.Axes = ChkAxis->isChecked();
  v.Speed = BarSpeed->value();
  return v;
}

void TFormVorn::ShowView(const TChosenView& Chosen) {
  const auto choose = [](TRadioGroup* Group, std::optional<int> Item, void (TFormVorn::*Click)(), TFormVorn* Form) {
    if (!Item) return;
    Group->SetItemIndex(*Item);
    (Form->*Click)();
  };
  choose(RdoMensuu, Chosen.Solid, &TFormVorn::RdoMensuuClick, this);
  choose(RdoColor, Chosen.Color, &TFormVorn::RdoColorClick, this);
  choose(RdoPaint, Chosen.Fill, &TFormVorn::RdoPaintClick, this);
  if (Chosen.Perspective) choose(RdoTouei, *Chosen.Perspective ? 1 : 0, &TFormVorn::RdoToueiClick, this);
  if (Chosen.Outlines) {
    for (int i = 0; i < ClbKatachi->Count(); ++i) ClbKatachi->SetChecked(i, (static_cast<unsigned>(*Chosen.Outlines) >> i) & 1u);
    ClbKatachiClick();
  }
  if (Chosen.Axes) {
    ChkAxis->setChecked(*Chosen.Axes);
    ChkAxisClick();
  }
  if (Chosen.Speed) BarSpeed->setValue(*Chosen.Speed);
  if (Chosen.LookAt) {
    TUpDown* const fields[] = {UpdObjectX, UpdObjectY, UpdObjectZ};
    for (std::size_t i = 0; i < 3; ++i) fields[i]->StepBy((*Chosen.LookAt)[i] - fields[i]->Position());
  }
  // The pose, the zoom and the tasks, for the first tick to show; a link
  // that says stopped stands still after it.
  SetChosenTasks(Viewer, Chosen, true);
  FFrameBefore = Chosen.Lat.has_value();
  FStopAfterFirst = Chosen.Stopped.value_or(false);
  Textbook->FollowTasks();
  SolidActions->FollowTasks();
}

void TFormVorn::RdoMensuuClick() {
  // Items count from 0 and solids from 1, so the fifth item selects solid 5. The sum is checked
  // before it becomes eight bits wide, where 256 would turn into 0.
  Viewer.SelectSolid(RangeChecked<std::uint8_t>(RdoMensuu->ItemIndex() + 1, 0, 255));
}

void TFormVorn::ClbKatachiClick() {
  const int count = RangeChecked(ClbKatachi->Count(), 1, 3);
  TShapeModes modes;
  // An item's index is taken as its mode's number, so the list's order has to match TShapeMode.
  for (int i = 0; i < count; ++i)
    if (ClbKatachi->Checked(i)) modes.Include(static_cast<TShapeMode>(i));
  // The marks stay as they are, whatever is drawn.
  View.MarkOutlines(modes);
}

void TFormVorn::RdoColorClick() { View.ColorNo = RangeChecked<std::uint8_t>(RdoColor->ItemIndex() + 1, 0, 255); }

void TFormVorn::RdoPaintClick() { View.PaintNo = RangeChecked<std::uint8_t>(RdoPaint->ItemIndex(), 0, 255); }

void TFormVorn::RdoToueiClick() {
  if (RdoTouei->ItemIndex() == 0)
    KivoImage1.UseParallel();
  else
    KivoImage1.UsePerspective();
}

void TFormVorn::ChkAxisClick() { View.AxisOn = ChkAxis->isChecked(); }

void TFormVorn::BarSpeedChange() {
  // The bar's value is the interval in milliseconds, so a higher one turns the solid more slowly.
  // At 0 the timer fires whenever the event loop has nothing else waiting.
  const int interval = RangeChecked(BarSpeed->value(), 0, std::numeric_limits<int>::max());
  // A new interval restarts a running timer's count; the same one must not.
  if (Timer1->interval() != interval) Timer1->setInterval(interval);
}

void TFormVorn::UpdObjectXChanging(std::int16_t Position) {
  // The up-down counts hundredths: 125 is stored as 1.25, and the field shows the stored value
  // with two decimals.
  View.LookAt.X = Position / 100.0;
  EdtObjectX->setText(FloatToStrFixed(View.LookAt.X, 2));
}

void TFormVorn::UpdObjectYChanging(std::int16_t Position) {
  View.LookAt.Y = Position / 100.0;
  EdtObjectY->setText(FloatToStrFixed(View.LookAt.Y, 2));
}

void TFormVorn::UpdObjectZChanging(std::int16_t Position) {
  View.LookAt.Z = Position / 100.0;
  EdtObjectZ->setText(FloatToStrFixed(View.LookAt.Z, 2));
}

void TFormVorn::BtnKaitenClick() {
  SetTimerEnabled(true);
  BtnKaiten->setEnabled(false);
  BtnTeishi->setEnabled(true);
  // Disabling the button just pressed takes the focus from it, so the other one gets it, and Space
  // can switch back and forth. That one must be enabled first, since a disabled widget takes no
  // focus.
  BtnTeishi->setFocus();
}

void TFormVorn::BtnTeishiClick() {
  SetTimerEnabled(false);
  BtnKaiten->setEnabled(true);
  BtnTeishi->setEnabled(false);
  BtnKaiten->setFocus();
}

void TFormVorn::ButtonCloseClick() { close(); }

void TFormVorn::KivoImage1Resize() {
  // The host has given the surface its size in the screen's pixels.
  Viewer.SetPixelRatio(KivoImage1Host->PixelRatio());
  // The ratio is set first because that draws nothing, while Resize draws the frame again with the
  // zoom it finds.
  Viewer.Resize(KivoImage1.Width(), KivoImage1.Height());
}

void TFormVorn::Timer1Timer() {
  // Ticks never overlap, and a frame that fails leaves the animation stopped.
  SetTimerEnabled(false);
  {
    // The frame is repainted as soon as it is drawn, with no extra trip
    // through the event loop.
    const TImageHost::TBurst frame(*KivoImage1Host);
    // A pose a link gives is a picture stopped there after the tick before
    // it: that tick drawn first, unseen, as the page does.
    if (std::exchange(FFrameBefore, false)) Viewer.Redraw();
    Viewer.Tick();
  }
  if (std::exchange(FStopAfterFirst, false)) {
    BtnKaiten->setEnabled(true);
    BtnTeishi->setEnabled(false);
    return;
  }
  SetTimerEnabled(true);
}
