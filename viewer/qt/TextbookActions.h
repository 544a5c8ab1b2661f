// The textbook's tasks in the picture menu, beside the solid's actions:
// 頂点の文字 letters the corners (a tick, the saved net lettered too),
// 切断… opens the cut's dialog (CutDialog.h), where a click on the picture
// picks a point, 投影図… the views' dialog (ViewsDialog.h), 切頂から双対へ…
// 糸の最短経路… the string over the surface's (PathDialog.h),
// the family's (FamilyDialog.h), 動点… the moving points' (MotionDialog.h),
// and 双対を重ねる ticks the dual drawn over the solid; 展開図の一覧…, beside the net's items, every net of the solid
// to choose from (NetGalleryDialog.h). Each dialog
// is one, brought to the front when open already, and stands beside the
// window so that the picture stays in sight (DialogPlace.h).
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <optional>

#include "CutDialog.h"
#include "FamilyDialog.h"
#include "MotionDialog.h"
#include "NetGalleryDialog.h"
#include "PathDialog.h"
#include "ViewerShell.h"
#include "ViewsDialog.h"

class QAction;
class TRadioGroup;

class TTextbookActions : public QObject {
public:
  // Solids: the panel's choice of solid, after which a cut is made anew and
  // the family's words follow; Panel: the panel, which no dialog covers.
  TTextbookActions(const TViewerShell& Shell, TRadioGroup& Solids, QWidget& Panel);

  QAction* NetGalleryAction;
  QAction* LettersAction;  // checkable
  QAction* CutAction;
  QAction* ViewsAction;
  QAction* FamilyAction;
  QAction* DualAction;  // checkable
  QAction* MotionAction;
  QAction* PathAction;
  // The ticks as the tasks shown say (a link's).
  void FollowTasks();

  void ShowCut();
  void ShowViews();
  void ShowFamily();
  void ShowNetGallery();
  void ShowMotion();
  void ShowPath();
  // The dialogs while they are open.
  TCutDialog* CutDialog() const { return FCut; }
  TViewsDialog* ViewsDialog() const { return FViews; }
  TFamilyDialog* FamilyDialog() const { return FFamily; }
  TNetGalleryDialog* NetGalleryDialog() const { return FNetGallery; }
  TPathDialog* PathDialog() const { return FPath; }
  TMotionDialog* MotionDialog() const { return FMotion; }

protected:
  // A click on the picture (a press and release without a drag) picks a
  // point while the cut's dialog is open.
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  // The dialog, made and placed when first asked for, brought to the front.
  template <class TDialog, class... TArgs>
  TDialog& Opened(QPointer<TDialog>& Dialog, TArgs&... Args);
  TViewerShell FShell;
  QWidget& FPanel;
  // The cut's points as last typed in a dialog now closed, and the solid
  // they were typed for: opened again on that solid, the dialog has them
  // back, whether or not they cut.
  std::optional<TCutChoice> FTypedCut;
  int FTypedCutSolid = 0;
  QPointer<TCutDialog> FCut;
  QPointer<TViewsDialog> FViews;
  QPointer<TFamilyDialog> FFamily;
  QPointer<TNetGalleryDialog> FNetGallery;
  QPointer<TPathDialog> FPath;
  QPointer<TMotionDialog> FMotion;
  QPointF FPressedAt;
  bool FPressed = false;
};
