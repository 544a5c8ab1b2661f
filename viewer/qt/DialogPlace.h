// Where a task dialog stands: beside the window, so that the picture stays
// in sight, and wholly on the screen whatever the window's state (maximized,
// full screen, twice the pixels): its frame, title bar included, on the
// screen's available area and never over the panel, over the picture where
// there is no room beside the window.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QTimer>

class QWidget;

// The dialog's frame of size Frame beside Window's frame: on its right, else
// on its left, else over the picture at the room's right; its top at the
// window's, always within Room. Off Panel where the room allows; on the room
// always, Frame permitting. All rectangles in one space (the screen's
// logical pixels).
QRect FrameBeside(QSize Frame, const QRect& Window, const QRect& Panel, const QRect& Room);

// Places Dialog beside Window when it shows, and again until the window
// manager has framed it where it was placed (until its frame is known the
// window's stands in for it: Qt learns a frame with no event of its own, so
// each move, resize and paint looks again); after that the user moves it
// freely, and it is only brought back when it grows past the screen's edge.
class TDialogPlacer : public QObject {
public:
  TDialogPlacer(QWidget& Dialog, QWidget& Window, QWidget& Panel);

  void Place();

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  // The dialog's frame margins, or the window's while its own are unknown.
  QMargins Margins() const;
  QRect Room() const;

  QWidget& FDialog;
  QWidget& FWindow;
  QWidget& FPanel;
  // Whether the frame stands where it was placed, framed by the window
  // manager (or by none, where the window has no frame either).
  bool Settled() const;

  // Looks again as Move, Resize and Paint do: a window manager may frame the
  // dialog after its last event, and Qt learns the frame with none.
  void LookAgain();

  // The frame of the last placing, and the margins it was placed with.
  QRect FPlaced;
  QMargins FPlacedWith;
  bool FSettled = false;
  // While not settled, a look every so often for a while after showing.
  QTimer FLook;
  int FLooks = 0;
};
