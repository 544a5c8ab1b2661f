// The main window's controls, made from the designed panel's table
// (PanelForm.h): places and sizes in logical pixels relative to the parent,
// captions, items, ranges and start values, hints and the tab order.
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "CaptionClick.h"
#include "CheckListBox.h"
#include "FittedFont.h"
#include "FormVorn.h"
#include "ImageHost.h"
#include "Language.h"
#include "PanelForm.h"
#include "Panel.h"
#include "RadioGroup.h"
#include "UpDown.h"

namespace {

template <class TControl>
TControl* Named(TControl* Control, const TControlForm& Form) {
  Control->setObjectName(QString::fromLatin1(Form.Name));
  return Control;
}

TAlign AlignOf(TControlAlign Align) {
  switch (Align) {
    case TControlAlign::Top: return TAlign::Top;
    case TControlAlign::Bottom: return TAlign::Bottom;
    case TControlAlign::Left: return TAlign::Left;
    case TControlAlign::Right: return TAlign::Right;
    case TControlAlign::None:
    case TControlAlign::Client: break;
  }
  return TAlign::Client;
}

// The control at its stored place in its parent, and at the side it keeps.
template <class TControl>
TControl* Put(TControl* Control, TPanel* Parent, const TControlForm& Form) {
  Parent->Place(Control, Form.Left, Form.Top, Form.Width, Form.Height);
  if (Form.Align != TControlAlign::None) Parent->AlignChild(Control, AlignOf(Form.Align));
  return Control;
}

QStringList ItemsOf(const TControlForm& Form) {
  QStringList items;
  for (const char* item : Form.Items) items << Translated(item);
  return items;
}

QLabel* MakeLabel(TPanel* Parent, const char* Name) {
  const TControlForm& form = PanelControl(Name);
  auto* label = Named(new QLabel(Translated(form.Caption), Parent), form);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return Put(label, Parent, form);
}

// A caption too wide for its label (a translation's) is fitted to it;
// captions that fit are left as they are.
void FitCaption(QLabel* Label) {
  const QFont font = FittedFont(Label->font(), Label->text(), Label->width());
  if (font != Label->font()) Label->setFont(font);
}

QLineEdit* MakeCoordinateEdit(TPanel* Parent, const char* Name) {
  const TControlForm& form = PanelControl(Name);
  auto* edit = Named(new QLineEdit(QString::fromLatin1(form.Caption), Parent), form);
  edit->setReadOnly(true);
  return Put(edit, Parent, form);
}

// The up-down lies over the right end of its field: the field's keys and
// wheel step it, and the field's text stops short of it. For "-1.00" to fit
// in the narrowest field the digits sit a pixel closer and the text starts
// a pixel nearer the frame.
TUpDown* MakeCoordinateUpDown(TPanel* Parent, QLineEdit* Field, const char* Name) {
  const TControlForm& form = PanelControl(Name);
  auto* upDown = Named(new TUpDown(Parent), form);
  upDown->SetRange(static_cast<std::int16_t>(form.Min), static_cast<std::int16_t>(form.Max));
  upDown->SetIncrement(1);
  upDown->SetPosition(static_cast<std::int16_t>(form.Start));
  Put(upDown, Parent, form);
  upDown->ServeField(Field);

  QFont font = Field->font();
  font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
  Field->setFont(font);
  // Between the field's right edge and its text lie the frame and Qt's own
  // text margin.
  constexpr int FrameAndMargin = 3;
  const int covered = Field->geometry().right() + 1 - upDown->geometry().left();
  Field->setTextMargins(-1, 0, std::max(covered - FrameAndMargin, 0), 0);
  return upDown;
}

QPushButton* MakeButton(TPanel* Parent, const char* Name) {
  const TControlForm& form = PanelControl(Name);
  auto* button = Named(new QPushButton(Translated(form.Caption), Parent), form);
  // Enter presses a focused button, as Space does.
  button->setAutoDefault(true);
  return Put(button, Parent, form);
}

TRadioGroup* MakeRadioGroup(TPanel* Parent, const char* Name) {
  const TControlForm& form = PanelControl(Name);
  auto* group = Named(new TRadioGroup(ItemsOf(form), form.Columns, Parent), form);
  group->SetItemIndex(form.Start);
  return Put(group, Parent, form);
}

TPanel* MakePanel(TPanel* Parent, const char* Name) {
  const TControlForm& form = PanelControl(Name);
  auto* panel = Named(new TPanel(Parent), form);
  switch (form.Look) {
    case TPanelLook::Raised: break;
    case TPanelLook::Single: panel->SetBorderStyle(TBorderStyle::Single); break;
    case TPanelLook::Lowered:
      panel->SetBevelOuter(TBevelCut::None);
      panel->SetBevelInner(TBevelCut::Lowered);
      panel->SetBorderWidth(1);
      break;
  }
  return Put(panel, Parent, form);
}

}  // namespace

void TFormVorn::CreateControls() {
  const TControlForm& form = PanelControl("FormVorn");
  setObjectName(QString::fromLatin1(form.Name));
  setWindowTitle(QString::fromUtf8(form.Caption));
  // Where the stored face is missing, metric-compatible faces stand in, so
  // the captions keep their widths and render as Japanese glyphs.
  QFont face;
  face.setFamilies(
      {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
  face.setPixelSize(PanelFontPixels);
  setFont(face);

  // Restored, the window has its stored size, centred on the screen, and
  // is no smaller, so that no control ever hides under another. Where the
  // screen has no room for it (twice the pixels on a small screen) it is as
  // large as the screen allows, so that 回転 停止 終了 stay on it.
  const QSize frame(StoredOuterWidth - form.Width, StoredOuterHeight - form.Height);
  QSize size(form.Width, form.Height);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen != nullptr) size = size.boundedTo(screen->availableGeometry().size() - frame);
  resize(size);
  setMinimumSize(size);
  if (screen != nullptr) {
    const QRect room = screen->availableGeometry();
    // A pixel in from the screen's edge at least, for a frame measured in
    // device pixels and rounded to the window's.
    const QPoint at = room.center() - QPoint((size.width() + frame.width()) / 2, (size.height() + frame.height()) / 2);
    move(std::max(at.x(), room.left() + 1), std::max(at.y(), room.top() + 1));
  }
  setWindowState(Qt::WindowMaximized);

  const TControlForm& main = PanelControl("PnlMain");
  PnlMain = Named(new TPanel(this), main);
  PnlMain->resize(main.Width, main.Height);
  FAligner.Add(PnlMain, AlignOf(main.Align));
  const TControlForm& picture = PanelControl("KivoImage1");
  KivoImage1Host = Named(new TImageHost(KivoImage1, this), picture);
  KivoImage1Host->setGeometry(picture.Left, picture.Top, picture.Width, picture.Height);
  FAligner.Add(KivoImage1Host, AlignOf(picture.Align));

  RdoMensuu = MakeRadioGroup(PnlMain, "RdoMensuu");
  const TControlForm& outlines = PanelControl("ClbKatachi");
  ClbKatachi = Put(Named(new TCheckListBox(ItemsOf(outlines), PnlMain), outlines), PnlMain, outlines);
  RdoColor = MakeRadioGroup(PnlMain, "RdoColor");
  RdoPaint = MakeRadioGroup(PnlMain, "RdoPaint");

  PnlAxis = MakePanel(PnlMain, "PnlAxis");
  const TControlForm& axis = PanelControl("ChkAxis");
  ChkAxis = Named(new QCheckBox(QString(), PnlAxis), axis);
  // The caption (empty) would stand left of the box.
  ChkAxis->setLayoutDirection(Qt::RightToLeft);
  ChkAxis->setChecked(axis.Start != 0);
  Put(ChkAxis, PnlAxis, axis);
  LblAxis = MakeLabel(PnlAxis, "LblAxis");

  RdoTouei = MakeRadioGroup(PnlMain, "RdoTouei");

  PnlObject = MakePanel(PnlMain, "PnlObject");
  LblObject = MakeLabel(PnlObject, "LblObject");
  EdtObjectX = MakeCoordinateEdit(PnlObject, "EdtObjectX");
  EdtObjectY = MakeCoordinateEdit(PnlObject, "EdtObjectY");
  EdtObjectZ = MakeCoordinateEdit(PnlObject, "EdtObjectZ");
  // Made after the edits, so they lie over the edits' right ends.
  UpdObjectX = MakeCoordinateUpDown(PnlObject, EdtObjectX, "UpdObjectX");
  UpdObjectY = MakeCoordinateUpDown(PnlObject, EdtObjectY, "UpdObjectY");
  UpdObjectZ = MakeCoordinateUpDown(PnlObject, EdtObjectZ, "UpdObjectZ");

  PnlSpeed = MakePanel(PnlMain, "PnlSpeed");
  LblSpeedMin = MakeLabel(PnlSpeed, "LblSpeedMin");
  LblSpeedMax = MakeLabel(PnlSpeed, "LblSpeedMax");
  const TControlForm& speed = PanelControl("BarSpeed");
  BarSpeed = Named(new QSlider(Qt::Horizontal, PnlSpeed), speed);
  BarSpeed->setRange(speed.Min, speed.Max);
  BarSpeed->setValue(speed.Start);
  BarSpeed->setSingleStep(1);
  BarSpeed->setPageStep(speed.PageSize);
  BarSpeed->setTickInterval(speed.TickFrequency);
  BarSpeed->setTickPosition(QSlider::TicksBelow);
  Put(BarSpeed, PnlSpeed, speed);

  PnlDousa = MakePanel(PnlMain, "PnlDousa");
  BtnKaiten = MakeButton(PnlDousa, "BtnKaiten");
  BtnTeishi = MakeButton(PnlDousa, "BtnTeishi");
  ButtonClose = MakeButton(PnlDousa, "ButtonClose");

  for (QLabel* label : {LblAxis, LblObject, LblSpeedMin, LblSpeedMax}) FitCaption(label);
  // The caption of the axes' box toggles it, as a box's own caption would.
  LetCaptionClick(LblAxis, ChkAxis);
  SetToolTips();

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // A precise timer honours the shortest intervals of the speed bar.
  Timer1->setTimerType(Qt::PreciseTimer);
  Timer1->setInterval(StoredTimerInterval);
}

void TFormVorn::SetToolTips() {
  for (const TControlForm& form : PanelForm())
    if (form.Hint != nullptr) findChild<QWidget*>(QString::fromLatin1(form.Name))->setToolTip(Translated(form.Hint));
}

void TFormVorn::SetTabOrder() {
  std::vector<QWidget*> chain;
  for (const char* name : PanelTabOrder()) {
    QWidget* control = findChild<QWidget*>(QString::fromLatin1(name));
    if (const auto* group = qobject_cast<TRadioGroup*>(control))
      for (int i = 0; i < group->Count(); ++i) chain.push_back(group->Button(i));
    else
      chain.push_back(control);
  }
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) setTabOrder(chain[i], chain[i + 1]);
}
