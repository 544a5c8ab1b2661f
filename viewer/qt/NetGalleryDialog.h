// 展開図の一覧…: the dialog beside the picture with every net of the shown
// solid (NetGallery.h), each a button with its drawing and number: the
// small solids' all at once, the big solids' a page at a time, with the
// page buttons, a number to go to and a page drawn at random. Pressing a
// net chooses it for printing and the unfolding (the tasks' NetNumber);
// いつもの展開図 goes back to the designed one. The choice outlasts the
// dialog.
#pragma once

#include <QIcon>
#include <cstdint>

#include "NetGallery.h"
#include "TaskDialog.h"

class QButtonGroup;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;
class TViewer;

class TNetGalleryDialog : public TTaskDialog {
public:
  TNetGalleryDialog(QWidget& Window, TViewer& Viewer);

  QLabel* Count;
  QLabel* Chosen;
  QWidget* Browse;  // the row below, for the big solids only
  QPushButton* Previous;
  QLabel* PageOf;
  QPushButton* Next;
  QSpinBox* Number;
  QPushButton* Go;
  QPushButton* Random;
  QPushButton* Designed;

  // The page holding the chosen net of the solid shown (the first page
  // where none is chosen); again after another solid is selected.
  void ShowSolid();
  void ShowPage(int Page);
  void ShowRandom(std::uint32_t Seed);
  // The nets' buttons of the page shown, in its order.
  QList<QToolButton*> Nets() const;
  const TNetGalleryPage& Shown() const { return FPage; }
  // Net NetNo (0: the designed net) chosen for the solid shown.
  void Choose(int NetNo);

protected:
  // The chosen net stays chosen.
  void End() override {}

private:
  void Fill(TNetGalleryPage Page);
  void FollowChoice();
  // A net's drawing as an icon at the screen's device pixels.
  QIcon IconOf(const TNetThumb& Thumb) const;

  TViewer& FViewer;
  TNetGalleryPage FPage;
  QGridLayout* FGrid;
  QButtonGroup* FButtons;
};
