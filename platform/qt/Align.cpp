/*
 * Docks controls by cutting each one's strip off a local copy of the area, so later controls get
 * what is left.
 */
#include "Align.h"

#include <QWidget>

// Only the pointer is kept: Control must still exist at every Arrange.
void TAligner::Add(QWidget* Control, TAlign Align) { FControls.push_back({Control, Align}); }

void TAligner::Arrange(QRect Area) const {
  // Sides are served top, bottom, left, right, then the client: the left and
  // right controls fit between the top and bottom ones.
  for (TAlign side : {TAlign::Top, TAlign::Bottom, TAlign::Left, TAlign::Right, TAlign::Client}) {
    for (const TAligned& a : FControls) {
      if (a.Align != side) continue;
      QWidget* c = a.Control;
      switch (side) {
        case TAlign::Top:
          c->setGeometry(Area.left(), Area.top(), Area.width(), c->height());
          Area.setTop(Area.top() + c->height());
          break;
        case TAlign::Bottom:
          // bottom() is the last row inside, hence the + 1: with rows 0 to 99, a control 20 high
          // starts at 80 and leaves 0 to 79.
          c->setGeometry(Area.left(), Area.bottom() + 1 - c->height(), Area.width(), c->height());
          Area.setBottom(Area.bottom() - c->height());
          break;
        case TAlign::Left:
          c->setGeometry(Area.left(), Area.top(), c->width(), Area.height());
          Area.setLeft(Area.left() + c->width());
          break;
        case TAlign::Right:
          c->setGeometry(Area.right() + 1 - c->width(), Area.top(), c->width(), Area.height());
          Area.setRight(Area.right() - c->width());
          break;
        case TAlign::Client:
          // Area stays uncut, so several client controls would overlap.
          c->setGeometry(Area);
          break;
      }
    }
  }
}
