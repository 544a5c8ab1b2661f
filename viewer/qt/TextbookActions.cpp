#include "TextbookActions.h"

#include <QAction>
#include <QMouseEvent>
#include <QScreen>
#include <QSlider>
#include <cmath>

#include "CutChoice.h"
#include "HandlerGuard.h"
#include "ImageHost.h"
#include "PictureMenu.h"
#include "RadioGroup.h"
#include "Viewer.h"

namespace {

// A press and release this close (logical pixels) is a click, not a drag.
constexpr int ClickSlack = 2;

void BringUp(QWidget& Dialog) {
  Dialog.show();
  Dialog.raise();
  Dialog.activateWindow();
}

}  // namespace

TTextbookActions::TTextbookActions(const TViewerShell& Shell, TRadioGroup& Solids)
    : QObject(&Shell.Window), FShell(Shell) {
  LettersAction = AddPictureMenuItem(FShell, TMenuCommand::Letters);
  CutAction = AddPictureMenuItem(FShell, TMenuCommand::Cut);
  ViewsAction = AddPictureMenuItem(FShell, TMenuCommand::Views);
  FamilyAction = AddPictureMenuItem(FShell, TMenuCommand::Family);
  DualAction = AddPictureMenuItem(FShell, TMenuCommand::Dual);
  connect(LettersAction, &QAction::toggled, this,
          [this](bool On) { RunGuarded([&] { FShell.Viewer.ChangeTasks([On](TTaskState& t) { t.Letters = On; }); }); });
  connect(CutAction, &QAction::triggered, this, [this] { RunGuarded([this] { ShowCut(); }); });
  connect(ViewsAction, &QAction::triggered, this, [this] { RunGuarded([this] { ShowViews(); }); });
  connect(FamilyAction, &QAction::triggered, this, [this] { RunGuarded([this] { ShowFamily(); }); });
  connect(DualAction, &QAction::toggled, this, [this](bool On) {
    RunGuarded([&] { FShell.Viewer.ChangeTasks([On](TTaskState& t) { t.Dual = On; }); });
  });
  // After the panel's own handler has selected the solid.
  connect(&Solids, &TRadioGroup::Click, this, [this] {
    TCutDialog* cut = FCut;
    if (cut != nullptr && cut->isVisible()) RunGuarded([cut] { cut->Apply(); });
    TFamilyDialog* family = FFamily;
    if (family != nullptr && family->isVisible()) RunGuarded([family] { family->ShowFamily(); });
  });
  FShell.Picture.installEventFilter(this);
}

template <class TDialog, class... TArgs>
TDialog& TTextbookActions::Opened(QPointer<TDialog>& Dialog, TArgs&... Args) {
  if (Dialog == nullptr) {
    Dialog = new TDialog(FShell.Window, FShell.Viewer, Args...);
    Dialog->setAttribute(Qt::WA_DeleteOnClose);
    Dialog->adjustSize();
    PlaceBeside(*Dialog);
  }
  BringUp(*Dialog);
  return *Dialog;
}

void TTextbookActions::ShowCut() { Opened(FCut).Apply(); }

void TTextbookActions::ShowViews() { Opened(FViews).ShowViews(); }

void TTextbookActions::ShowFamily() { Opened(FFamily, FShell.Picture).ShowFamily(); }

void TTextbookActions::PlaceBeside(QWidget& Dialog) {
  const QRect window = FShell.Window.frameGeometry();
  const QScreen* screen = FShell.Window.screen();
  const QRect room = screen != nullptr ? screen->availableGeometry() : window;
  QPoint at(window.right() + 8, window.top());
  if (at.x() + Dialog.width() > room.right()) at.setX(std::max(room.left(), window.left()));
  at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - Dialog.height())));
  Dialog.move(at);
}

bool TTextbookActions::eventFilter(QObject* Watched, QEvent* Event) {
  TCutDialog* cut = FCut;
  if (Watched == &FShell.Picture && cut != nullptr && cut->isVisible()) {
    if (Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(Event);
      if (mouse->button() == Qt::LeftButton) {
        const QPoint at = mouse->position().toPoint();
        if (Event->type() == QEvent::MouseButtonPress) {
          FPressed = true;
          FPressedAt = at;
        } else if (FPressed) {
          FPressed = false;
          if ((at - FPressedAt).manhattanLength() <= ClickSlack) {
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
