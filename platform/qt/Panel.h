// A panel: a plain container in the button-face colour with an outer and an
// inner bevel, a border width between them and an optional single border
// around it all. Children sit at stored positions relative to the client
// area (inside the single border) or are aligned inside the bevels.
#pragma once

#include <QWidget>

#include "Align.h"

enum class TBevelCut { None, Lowered, Raised };
enum class TBorderStyle { None, Single };

class TPanel : public QWidget {
  Q_OBJECT

public:
  // A raised outer bevel and nothing else, as a new panel has.
  explicit TPanel(QWidget* Parent);

  void SetBevelOuter(TBevelCut Cut);
  void SetBevelInner(TBevelCut Cut);
  void SetBorderWidth(int Width);
  void SetBorderStyle(TBorderStyle Style);

  // Places Child at a stored position, relative to the client area, cut to
  // that area.
  void Place(QWidget* Child, int Left, int Top, int Width, int Height);
  // Keeps Child (placed first, for its size) at one side of the area inside
  // the bevels, or filling it.
  void AlignChild(QWidget* Child, TAlign Align);

  // The client area in widget coordinates: all but the single border.
  QRect ClientRect() const;
  // The area aligned children share: the client area less bevels and border width.
  QRect AlignRect() const;

protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

private:
  int SingleBorderWidth() const { return FBorderStyle == TBorderStyle::Single ? 2 : 0; }
  void Realign();

  TBevelCut FBevelOuter = TBevelCut::Raised;
  TBevelCut FBevelInner = TBevelCut::None;
  int FBorderWidth = 0;
  TBorderStyle FBorderStyle = TBorderStyle::None;
  TAligner FAligner;
};
