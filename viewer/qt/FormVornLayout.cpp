// The main window's controls with their stored settings: places and sizes in
// logical pixels relative to the parent, captions, ranges and initial values.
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
#include "Panel.h"
#include "RadioGroup.h"
#include "UpDown.h"

namespace {

// The stored outer size of the restored window, used to centre it.
constexpr int StoredWidth = 727;
constexpr int StoredHeight = 538;

template <class TControl>
TControl* Named(TControl* Control, const char* Name) {
  Control->setObjectName(QString::fromLatin1(Name));
  return Control;
}

QLabel* MakeLabel(const QString& Caption, Qt::Alignment Vertical, QWidget* Parent, const char* Name) {
  auto* label = Named(new QLabel(Caption, Parent), Name);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Vertical);
  return label;
}

// A caption too wide for its label (a translation's) is fitted to it;
// captions that fit are left as they are.
void FitCaption(QLabel* Label) {
  const QFont font = FittedFont(Label->font(), Label->text(), Label->width());
  if (font != Label->font()) Label->setFont(font);
}

QLineEdit* MakeCoordinateEdit(TPanel* Parent, int Left, const char* Name) {
  auto* edit = Named(new QLineEdit(QStringLiteral("0.00"), Parent), Name);
  edit->setReadOnly(true);
  Parent->Place(edit, Left, 4, 40, 20);
  return edit;
}

// The up-down lies over the right end of its field: the field's keys and
// wheel step it, and the field's text stops short of it. For "-1.00" to fit
// in the narrowest field the digits sit a pixel closer and the text starts
// a pixel nearer the frame.
TUpDown* MakeCoordinateUpDown(TPanel* Parent, QLineEdit* Field, int Left, const char* Name) {
  auto* upDown = Named(new TUpDown(Parent), Name);
  upDown->SetRange(-100, 100);
  upDown->SetIncrement(1);
  upDown->SetPosition(0);
  Parent->Place(upDown, Left, 4, 12, 24);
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

QPushButton* MakeButton(const QString& Caption, TPanel* Parent, int Left, const char* Name) {
  auto* button = Named(new QPushButton(Caption, Parent), Name);
  // Enter presses a focused button, as Space does.
  button->setAutoDefault(true);
  Parent->Place(button, Left, 3, 48, 24);
  return button;
}

// Every control of the panel below the top one hangs from the one above.
TRadioGroup* MakeRadioGroup(TPanel* Parent, const QStringList& Items, int Columns, int ItemIndex, int Top,
                            int Height, const char* Name) {
  auto* group = Named(new TRadioGroup(Items, Columns, Parent), Name);
  group->SetItemIndex(ItemIndex);
  Parent->Place(group, 1, Top, 184, Height);
  Parent->AlignChild(group, TAlign::Top);
  return group;
}

TPanel* MakeTopPanel(TPanel* Parent, int Top, int Height, const char* Name) {
  auto* panel = Named(new TPanel(Parent), Name);
  Parent->Place(panel, 1, Top, 184, Height);
  Parent->AlignChild(panel, TAlign::Top);
  return panel;
}

}  // namespace

void TFormVorn::CreateControls() {
  setObjectName(QStringLiteral("FormVorn"));
  setWindowTitle(QStringLiteral("　　　　　　　　　　Vorn"));
  // Where the stored face is missing, metric-compatible faces stand in, so
  // the captions keep their widths and render as Japanese glyphs.
  QFont face;
  face.setFamilies(
      {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
  face.setPixelSize(12);
  setFont(face);

  // Restored, the window has its stored size, centred on the screen.
  resize(711, 500);
  // No smaller, so that no control ever hides under another.
  setMinimumSize(711, 500);
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(StoredWidth / 2, StoredHeight / 2));
  setWindowState(Qt::WindowMaximized);

  PnlMain = Named(new TPanel(this), "PnlMain");
  PnlMain->resize(186, 500);
  FAligner.Add(PnlMain, TAlign::Left);
  KivoImage1Host = Named(new TImageHost(KivoImage1, this), "KivoImage1");
  KivoImage1Host->setGeometry(186, 0, 525, 500);
  FAligner.Add(KivoImage1Host, TAlign::Client);

  RdoMensuu = MakeRadioGroup(PnlMain,
                             {TTexts::tr("４面体"), TTexts::tr("６面体"), TTexts::tr("８面体"),
                              TTexts::tr("12面体"), TTexts::tr("20面体")},
                             2, 1, 1, 62, "RdoMensuu");

  ClbKatachi = Named(new TCheckListBox({TTexts::tr("正多面体"), TTexts::tr("準正多面体（切頭）"),
                                        TTexts::tr("準正多面体（中点連結）")},
                                       PnlMain),
                     "ClbKatachi");
  PnlMain->Place(ClbKatachi, 1, 63, 184, 60);
  PnlMain->AlignChild(ClbKatachi, TAlign::Top);

  RdoColor = MakeRadioGroup(PnlMain,
                            {TTexts::tr("赤"), TTexts::tr("緑"), TTexts::tr("黄"), TTexts::tr("青"),
                             TTexts::tr("紫"), TTexts::tr("水")},
                            3, 0, 123, 52, "RdoColor");
  RdoPaint =
      MakeRadioGroup(PnlMain, {TTexts::tr("□"), TTexts::tr("×"), TTexts::tr("＋")}, 3, 0, 175, 35, "RdoPaint");

  PnlAxis = MakeTopPanel(PnlMain, 210, 27, "PnlAxis");
  ChkAxis = Named(new QCheckBox(QString(), PnlAxis), "ChkAxis");
  // The caption (empty) would stand left of the box.
  ChkAxis->setLayoutDirection(Qt::RightToLeft);
  PnlAxis->Place(ChkAxis, 8, 6, 17, 17);
  LblAxis = MakeLabel(TTexts::tr("座標軸表示"), Qt::AlignVCenter, PnlAxis, "LblAxis");
  PnlAxis->Place(LblAxis, 40, 8, 60, 12);

  RdoTouei = MakeRadioGroup(PnlMain, {TTexts::tr("平行投影"), TTexts::tr("透視投影")}, 2, 0, 237, 33, "RdoTouei");

  PnlObject = MakeTopPanel(PnlMain, 270, 29, "PnlObject");
  LblObject = MakeLabel(TTexts::tr("  視点"), Qt::AlignVCenter, PnlObject, "LblObject");
  PnlObject->Place(LblObject, 0, 0, 32, 29);
  PnlObject->AlignChild(LblObject, TAlign::Left);
  EdtObjectX = MakeCoordinateEdit(PnlObject, 40, "EdtObjectX");
  EdtObjectY = MakeCoordinateEdit(PnlObject, 84, "EdtObjectY");
  EdtObjectZ = MakeCoordinateEdit(PnlObject, 128, "EdtObjectZ");
  // Made after the edits, so they lie over the edits' right ends.
  UpdObjectX = MakeCoordinateUpDown(PnlObject, EdtObjectX, 72, "UpdObjectX");
  UpdObjectY = MakeCoordinateUpDown(PnlObject, EdtObjectY, 112, "UpdObjectY");
  UpdObjectZ = MakeCoordinateUpDown(PnlObject, EdtObjectZ, 160, "UpdObjectZ");

  PnlSpeed = MakeTopPanel(PnlMain, 299, 43, "PnlSpeed");
  PnlSpeed->SetBorderStyle(TBorderStyle::Single);
  LblSpeedMin = MakeLabel(TTexts::tr("  早"), Qt::AlignVCenter, PnlSpeed, "LblSpeedMin");
  PnlSpeed->Place(LblSpeedMin, 0, 0, 20, 43);
  PnlSpeed->AlignChild(LblSpeedMin, TAlign::Left);
  LblSpeedMax = MakeLabel(TTexts::tr("遅   "), Qt::AlignVCenter, PnlSpeed, "LblSpeedMax");
  PnlSpeed->Place(LblSpeedMax, 0, 0, 24, 43);
  PnlSpeed->AlignChild(LblSpeedMax, TAlign::Right);
  BarSpeed = Named(new QSlider(Qt::Horizontal, PnlSpeed), "BarSpeed");
  BarSpeed->setRange(1, 200);
  BarSpeed->setValue(50);
  BarSpeed->setSingleStep(1);
  BarSpeed->setPageStep(2);
  BarSpeed->setTickInterval(20);
  BarSpeed->setTickPosition(QSlider::TicksBelow);
  PnlSpeed->Place(BarSpeed, 32, 9, 113, 33);

  PnlDousa = Named(new TPanel(PnlMain), "PnlDousa");
  PnlDousa->SetBevelOuter(TBevelCut::None);
  PnlDousa->SetBevelInner(TBevelCut::Lowered);
  PnlDousa->SetBorderWidth(1);
  PnlMain->Place(PnlDousa, 1, 465, 184, 34);
  PnlMain->AlignChild(PnlDousa, TAlign::Bottom);
  BtnKaiten = MakeButton(TTexts::tr("回転"), PnlDousa, 9, "BtnKaiten");
  BtnTeishi = MakeButton(TTexts::tr("停止"), PnlDousa, 66, "BtnTeishi");
  ButtonClose = MakeButton(TTexts::tr("終了"), PnlDousa, 128, "ButtonClose");

  for (QLabel* label : {LblAxis, LblObject, LblSpeedMin, LblSpeedMax}) FitCaption(label);
  // The caption of the axes' box toggles it, as a box's own caption would.
  LetCaptionClick(LblAxis, ChkAxis);
  SetToolTips();

  Timer1 = Named(new QTimer(this), "Timer1");
  // A precise timer honours the shortest intervals of the speed bar.
  Timer1->setTimerType(Qt::PreciseTimer);
  Timer1->setInterval(100);
}

void TFormVorn::SetToolTips() {
  RdoMensuu->setToolTip(TTexts::tr("表示する正多面体を選びます"));
  ClbKatachi->setToolTip(
      TTexts::tr("描く立体を選びます: 正多面体、その角を切り落とした立体、その辺の中点を結んだ立体"));
  RdoColor->setToolTip(TTexts::tr("線の色を選びます"));
  RdoPaint->setToolTip(TTexts::tr("表向きの面の模様を選びます: なし、斜めの格子、縦横の格子"));
  PnlAxis->setToolTip(TTexts::tr("座標軸を描くかどうかを選びます"));
  RdoTouei->setToolTip(TTexts::tr("投影のしかたを選びます: 平行投影か透視投影か"));
  PnlObject->setToolTip(TTexts::tr("見る点の座標 X, Y, Z を選びます (-1.00 から 1.00)"));
  PnlSpeed->setToolTip(TTexts::tr("回る速さを選びます: 左ほど速く、右ほど遅く"));
  PnlDousa->setToolTip(TTexts::tr("回転を始める、止める、プログラムを終える"));
}

void TFormVorn::SetTabOrder() {
  std::vector<QWidget*> chain = {BtnKaiten, BtnTeishi, ButtonClose};
  const auto addItems = [&chain](const TRadioGroup* Group) {
    for (int i = 0; i < Group->Count(); ++i) chain.push_back(Group->Button(i));
  };
  addItems(RdoMensuu);
  addItems(RdoTouei);
  chain.insert(chain.end(), {EdtObjectX, EdtObjectY, EdtObjectZ});
  addItems(RdoColor);
  addItems(RdoPaint);
  chain.insert(chain.end(), {BarSpeed, ChkAxis});
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) setTabOrder(chain[i], chain[i + 1]);
}
