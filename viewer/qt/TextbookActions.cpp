#include "TextbookActions.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <cmath>

#include "CutChoice.h"
#include "DialogPlace.h"
#include "HandSteps.h"
#include "HandlerGuard.h"
#include "ImageHost.h"
#include "PictureMenu.h"
#include "RadioGroup.h"
#include "Tasks.h"
#include "Viewer.h"

namespace {

void BringUp(QWidget& Dialog) {
  Dialog.show();
  Dialog.raise();
  Dialog.activateWindow();
}

// The task of the table a dialog shows, none for one that shows no task.
template <class TDialog>
constexpr std::optional<TTask> TaskShownBy = std::nullopt;
template <>
constexpr std::optional<TTask> TaskShownBy<TCutDialog> = TTask::Cut;
template <>
constexpr std::optional<TTask> TaskShownBy<TViewsDialog> = TTask::Views;
template <>
constexpr std::optional<TTask> TaskShownBy<TFamilyDialog> = TTask::Family;
template <>
constexpr std::optional<TTask> TaskShownBy<TPathDialog> = TTask::Path;
template <>
constexpr std::optional<TTask> TaskShownBy<TMotionDialog> = TTask::Move;

std::optional<TTask> TaskShownByDialog(QWidget* Dialog) {
  if (dynamic_cast<TCutDialog*>(Dialog) != nullptr) return TTask::Cut;
  if (dynamic_cast<TViewsDialog*>(Dialog) != nullptr) return TTask::Views;
  if (dynamic_cast<TFamilyDialog*>(Dialog) != nullptr) return TTask::Family;
  if (dynamic_cast<TPathDialog*>(Dialog) != nullptr) return TTask::Path;
  if (dynamic_cast<TMotionDialog*>(Dialog) != nullptr) return TTask::Move;
  return std::nullopt;
}

}  // namespace

TTextbookActions::TTextbookActions(const TViewerShell& Shell, TRadioGroup& Solids, QWidget& Panel)
    : QObject(&Shell.Window), FShell(Shell), FPanel(Panel) {
  NetGalleryAction = AddPictureMenuItem(FShell, TMenuCommand::NetGallery);
  LettersAction = AddPictureMenuItem(FShell, TMenuCommand::Letters);
  CutAction = AddPictureMenuItem(FShell, TMenuCommand::Cut);
  ViewsAction = AddPictureMenuItem(FShell, TMenuCommand::Views);
  FamilyAction = AddPictureMenuItem(FShell, TMenuCommand::Family);
  DualAction = AddPictureMenuItem(FShell, TMenuCommand::Dual);
  MotionAction = AddPictureMenuItem(FShell, TMenuCommand::Motion);
  PathAction = AddPictureMenuItem(FShell, TMenuCommand::Path);
  connect(LettersAction, &QAction::toggled, this, [this](bool On) {
    RunGuarded([&] {
      FShell.Viewer.ChangeTasks([On](TTaskState& t) { t.Letters = On; });
      // The open dialog says why the letters wait where they do.
      TViewsDialog* views = FViews;
      TFamilyDialog* family = FFamily;
      if (views != nullptr && views->isVisible()) views->FollowLetters();
      if (family != nullptr && family->isVisible()) family->Follow();
    });
  });
  connect(NetGalleryAction, &QAction::triggered, this, [this] { RunGuarded([this] { ShowNetGallery(); }); });
  connect(CutAction, &QAction::triggered, this, [this] { RunGuarded([this] { ShowCut(); }); });
  connect(ViewsAction, &QAction::triggered, this, [this] { RunGuarded([this] { ShowViews(); }); });
  connect(FamilyAction, &QAction::triggered, this, [this] { RunGuarded([this] { ShowFamily(); }); });
  connect(PathAction, &QAction::triggered, this, [this] { RunGuarded([this] { ShowPath(); }); });
  connect(MotionAction, &QAction::triggered, this, [this] { RunGuarded([this] { ShowMotion(); }); });
  connect(DualAction, &QAction::toggled, this, [this](bool On) {
    RunGuarded([&] { FShell.Viewer.ChangeTasks([On](TTaskState& t) { t.Dual = On; }); });
  });
  // After the panel's own handler has selected the solid.
  connect(&Solids, &TRadioGroup::Click, this, [this] {
    TCutDialog* cut = FCut;
    if (cut != nullptr && cut->isVisible()) RunGuarded([cut] { cut->Apply(); });
    TFamilyDialog* family = FFamily;
    if (family != nullptr && family->isVisible()) RunGuarded([family] { family->ShowFamily(); });
    TNetGalleryDialog* gallery = FNetGallery;
    if (gallery != nullptr && gallery->isVisible()) RunGuarded([gallery] { gallery->ShowSolid(); });
    TPathDialog* path = FPath;
    if (path != nullptr && path->isVisible()) RunGuarded([path] { path->Apply(); });
    TMotionDialog* motion = FMotion;
    if (motion != nullptr && motion->isVisible()) RunGuarded([motion] { motion->Apply(); });
  });
  FShell.Picture.installEventFilter(this);
}

template <class TDialog, class... TArgs>
TDialog& TTextbookActions::Opened(QPointer<TDialog>& Dialog, TArgs&... Args) {
  // One task dialog at a time, as on the page: each takes the picture for
  // its task, and closing one ends what it showed, unless its task goes
  // with the one opening (the cut with the views, which draw its trace).
  const std::optional<TTask> opening = TaskShownBy<TDialog>;
  const auto closeOther = [&](QWidget* other) {
    if (other == nullptr || other == Dialog || !other->isVisible()) return;
    const std::optional<TTask> task = TaskShownByDialog(other);
    auto* shown = dynamic_cast<TTaskDialog*>(other);
    if (shown != nullptr && task && opening && TasksGoTogether(*task, *opening)) return shown->CloseKeepingTask();
    other->close();
  };
  closeOther(FCut);
  closeOther(FViews);
  closeOther(FFamily);
  closeOther(FNetGallery);
  closeOther(FPath);
  closeOther(FMotion);
  // One closed is gone, though Qt deletes it only later.
  if (const QWidget* closed = Dialog.data(); closed != nullptr && !closed->isVisible()) Dialog = nullptr;
  if (Dialog == nullptr) {
    Dialog = new TDialog(FShell.Window, FShell.Viewer, Args...);
    Dialog->setAttribute(Qt::WA_DeleteOnClose);
    Dialog->adjustSize();
    new TDialogPlacer(*Dialog, FShell.Window, FPanel);
  }
  BringUp(*Dialog);
  return *Dialog;
}

// Each dialog goes on with what is shown (a link's, say), or starts its task.
void TTextbookActions::ShowCut() {
  const std::optional<TCutState> shown = FShell.Viewer.Tasks().Cut;
  const QWidget* before = FCut.data();
  const bool made = before == nullptr || !before->isVisible();
  TCutDialog& dialog = Opened(FCut);
  const int solid = FShell.Viewer.View.SolidNo;
  if (shown && shown->SolidNo == solid) {
    TCutChoice choice;
    for (std::size_t k = 0; k < 3; ++k) choice.Points[k] = CutPointWords(shown->SolidNo, shown->Points[k]);
    choice.ShiftTenths = shown->ShiftTenths;
    choice.Away = shown->Away;
    choice.Pieces = shown->Pieces;
    choice.ApartTenths = shown->ApartTenths;
    choice.ApartRun = shown->ApartRun > 0;
    dialog.Fill(choice);
  } else if (made && FTypedCut && FTypedCutSolid == solid) {
    dialog.Fill(*FTypedCut);
  }
  if (made)
    connect(&dialog, &QDialog::finished, this, [this, &dialog] {
      FTypedCut = dialog.Typed();
      FTypedCutSolid = FShell.Viewer.View.SolidNo;
    });
  dialog.Apply();
}

void TTextbookActions::ShowViews() {
  const std::optional<double> turn = FShell.Viewer.Tasks().ViewsTurn;
  TViewsDialog& dialog = Opened(FViews);
  if (turn) dialog.Turn->setValue(static_cast<int>(std::lround(*turn)));
  dialog.ShowViews();
}

void TTextbookActions::ShowFamily() {
  const TTaskState shown = FShell.Viewer.Tasks();
  TFamilyDialog& dialog = Opened(FFamily, FShell.Picture, FShell.Running, *FShell.Buttons.front());
  if (!shown.FamilyT) return dialog.ShowFamily();
  dialog.GoOnWith(shown.FamilyRun);
}

void TTextbookActions::ShowNetGallery() {
  const QWidget* before = FNetGallery.data();
  const bool made = before == nullptr || !before->isVisible();
  TNetGalleryDialog& dialog = Opened(FNetGallery);
  // Opened again, it goes to the page of the net chosen meanwhile.
  if (!made) dialog.ShowSolid();
}

void TTextbookActions::ShowMotion() {
  const std::optional<TMotionState> shown = FShell.Viewer.Tasks().Motion;
  const QWidget* before = FMotion.data();
  const bool made = before == nullptr || !before->isVisible();
  TMotionDialog& dialog = Opened(FMotion, FShell.Picture, FShell.Running, *FShell.Buttons.front());
  // The motion shown (a link's) is the dialog's to go on with; a dialog
  // made anew starts with a point to change.
  if (shown && shown->SolidNo == FShell.Viewer.View.SolidNo)
    dialog.Fill(ChoiceOfMotion(*shown));
  else if (made)
    dialog.Fill(MotionStartChoice(FShell.Viewer.View.SolidNo));
  dialog.Apply();
}

// The path shown (a link's) is the dialog's to go on with; opened again on
// the solid it was typed for, a closed one's fields come back.
void TTextbookActions::ShowPath() {
  const std::optional<TPathState> shown = FShell.Viewer.Tasks().Path;
  TPathDialog& dialog = Opened(FPath);
  if (shown && shown->SolidNo == FShell.Viewer.View.SolidNo) dialog.Fill(PathChoiceOf(*shown));
  dialog.Apply();
}

void TTextbookActions::FollowTasks() {
  const TTaskState& shown = FShell.Viewer.Tasks();
  const QSignalBlocker letters(LettersAction), dual(DualAction);
  LettersAction->setChecked(shown.Letters);
  DualAction->setChecked(shown.Dual);
}

bool TTextbookActions::eventFilter(QObject* Watched, QEvent* Event) {
  TCutDialog* cut = FCut;
  if (Watched == &FShell.Picture && cut != nullptr && cut->isVisible()) {
    // A press moved a drag step's way is a drag, not a click (HandSteps.h).
    if (Event->type() == QEvent::MouseMove && FPressed) {
      const QPointF moved = static_cast<QMouseEvent*>(Event)->position() - FPressedAt;
      if (!TDragSteps::IsClick(moved.x(), moved.y())) FPressed = false;
    }
    if (Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(Event);
      if (mouse->button() == Qt::LeftButton) {
        const QPointF at = mouse->position();
        if (Event->type() == QEvent::MouseButtonPress) {
          FPressed = true;
          FPressedAt = at;
        } else if (FPressed) {
          FPressed = false;
          if (TDragSteps::IsClick(at.x() - FPressedAt.x(), at.y() - FPressedAt.y())) {
            // The picture's pixels are the screen's device pixels.
            const double ratio = FShell.Picture.PixelRatio();
            const auto x = static_cast<std::int32_t>(std::floor(mouse->position().x() * ratio));
            const auto y = static_cast<std::int32_t>(std::floor(mouse->position().y() * ratio));
            RunGuarded([&] { cut->TakePicked(PickCutPoint(FShell.Viewer, x, y)); });
          }
        }
      }
    }
  }
  return QObject::eventFilter(Watched, Event);
}
