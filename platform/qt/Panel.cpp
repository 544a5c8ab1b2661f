#include "Panel.h"

#include <QPainter>
#include <qdrawutil.h>

namespace {

// A one-pixel bevel around Rect: raised is light at the top left and dark at
// the bottom right, lowered the other way round.
void DrawBevel(QPainter& Painter, const QRect& Rect, TBevelCut Cut, const QPalette& Palette) {
  if (Cut == TBevelCut::None) return;
  qDrawShadePanel(&Painter, Rect, Palette, Cut == TBevelCut::Lowered, 1, nullptr);
}

}  // namespace

TPanel::TPanel(QWidget* Parent) : QWidget(Parent) { setAutoFillBackground(true); }

void TPanel::SetBevelOuter(TBevelCut Cut) {
  FBevelOuter = Cut;
  Realign();
}

void TPanel::SetBevelInner(TBevelCut Cut) {
  FBevelInner = Cut;
  Realign();
}

void TPanel::SetBorderWidth(int Width) {
  FBorderWidth = Width;
  Realign();
}

void TPanel::SetBorderStyle(TBorderStyle Style) {
  FBorderStyle = Style;
  Realign();
}

QRect TPanel::ClientRect() const {
  const int b = SingleBorderWidth();
  return rect().adjusted(b, b, -b, -b);
}

QRect TPanel::AlignRect() const {
  const int inset = (FBevelOuter != TBevelCut::None ? 1 : 0) + FBorderWidth +
                    (FBevelInner != TBevelCut::None ? 1 : 0);
  return ClientRect().adjusted(inset, inset, -inset, -inset);
}

void TPanel::Place(QWidget* Child, int Left, int Top, int Width, int Height) {
  const QRect client = ClientRect();
  // A child shows only inside the client area; what would stick out over
  // the border is cut off.
  Child->setGeometry(QRect(client.left() + Left, client.top() + Top, Width, Height) & client);
}

void TPanel::AlignChild(QWidget* Child, TAlign Align) {
  FAligner.Add(Child, Align);
  Realign();
}

void TPanel::Realign() {
  FAligner.Arrange(AlignRect());
  update();
}

void TPanel::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  Realign();
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (FBorderStyle == TBorderStyle::Single) qDrawWinPanel(&painter, rect(), palette(), true, nullptr);
  QRect r = ClientRect();
  DrawBevel(painter, r, FBevelOuter, palette());
  if (FBevelOuter != TBevelCut::None) r.adjust(1, 1, -1, -1);
  r.adjust(FBorderWidth, FBorderWidth, -FBorderWidth, -FBorderWidth);
  DrawBevel(painter, r, FBevelInner, palette());
}
