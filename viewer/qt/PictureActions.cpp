/*
 * Puts the save, copy and export actions into the picture's menu and carries them out. For the two
 * that write a file, the action asks for a name, an empty one ends it, and SavePictureTo or
 * ExportAnimationTo then checks the suffix and writes under RunGuarded. Those two check the name
 * themselves because they are public and can be called without the dialog.
 */
#include "PictureActions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QProgressDialog>
#include <new>
#include <stdexcept>

#include "CanvasImage.h"
#include "HandlerGuard.h"
#include "ImageHost.h"
#include "Language.h"
#include "OrbitAnimation.h"
#include "PictureFiles.h"
#include "PictureFormat.h"
#include "PictureMenu.h"
#include "SaveFileName.h"
#include "Words.h"

namespace {


}  // namespace

TPictureActions::TPictureActions(const TViewerShell& Shell) : QObject(&Shell.Window), FShell(Shell) {
  SaveAction = AddPictureMenuItem(FShell, TMenuCommand::SavePicture);
  CopyAction = AddPictureMenuItem(FShell, TMenuCommand::CopyPicture);
  ExportAction = AddPictureMenuItem(FShell, TMenuCommand::SaveAnimation);
  // With this policy Qt builds the context menu from the widget's own actions, in the order they
  // were added.
  FShell.Picture.setContextMenuPolicy(Qt::ActionsContextMenu);

  connect(SaveAction, &QAction::triggered, this, [this] {
    const QString path =
        AskName(TTexts::tr("画像を保存"), TTexts::tr("PNG 画像 (*.png);;GIF 画像 (*.gif)"));
    if (!path.isEmpty()) SavePictureTo(path);
  });
  // CopyPicture throws on failure and has no guard of its own, so the guard is put round it here;
  // the two file methods bring theirs.
  connect(CopyAction, &QAction::triggered, this, [this] { RunGuarded([this] { CopyPicture(); }); });
  connect(ExportAction, &QAction::triggered, this, [this] {
    const QString path = AskName(TTexts::tr("アニメーションを保存"), TTexts::tr("GIF アニメーション (*.gif)"));
    if (!path.isEmpty()) ExportAnimationTo(path);
  });
}

QString TPictureActions::AskName(const QString& Title, const QString& Filters) {
  return AskSaveFileName(FShell.Window, Title, Filters,
                         [](const std::string& Name) { return FormatOfName(Name).has_value(); });
}

bool TPictureActions::SavePictureTo(const QString& Path) {
  return RunGuarded([&] {
    const std::string name = FileSystemName(Path);
    const std::optional<TPictureFormat> format = FormatOfName(name);
    if (!format) throw std::runtime_error(TTexts::tr("画像は .png か .gif の名前で保存します").toStdString());
    SavePicture(FShell.Viewer, name, *format);
  });
}

bool TPictureActions::ExportAnimationTo(const QString& Path) {
  return RunGuarded([&] {
    const std::string name = FileSystemName(Path);
    // FormatOfName gives an optional, and an empty one differs from Gif, so an unknown suffix is
    // refused along with .png, which the name dialog lets through.
    if (FormatOfName(name) != TPictureFormat::Gif)
      throw std::runtime_error(TTexts::tr("アニメーションは .gif の名前で保存します").toStdString());
    QProgressDialog progress(Translated(TWords::SavingAnimation), Translated(TWords::Cancel), 0,
                             TOrbitAnimation::CircleTicks, &FShell.Window);
    progress.setWindowTitle(QString::fromUtf8(ErrorBoxTitle));
    progress.setWindowModality(Qt::WindowModal);
    // Shows the dialog at once; by default Qt waits a few seconds first.
    progress.setMinimumDuration(0);
    // At the current speed.
    const bool written = SaveAnimation(FShell.Viewer, name, FShell.TickInterval(), [&progress](int Done) {
      // For a modal dialog setValue also processes events, so a click on Cancel is noticed here,
      // before wasCanceled is read. Returning false asks SaveAnimation to stop.
      progress.setValue(Done);
      return !progress.wasCanceled();
    });
    // Reaching the maximum makes the dialog reset and hide itself.
    if (written) progress.setValue(TOrbitAnimation::CircleTicks);
    return written;
  });
}

void TPictureActions::CopyPicture() {
  TKivoImage& image = FShell.Viewer.Image;
  // Without a picture the clipboard keeps what it holds.
  if (!image.HasPicture()) return;
  const QImage copy = CanvasToQImage(image.Canvas());
  // No room for the copy: say so rather than empty the clipboard.
  if (copy.isNull()) throw std::bad_alloc();
  QGuiApplication::clipboard()->setImage(copy);
}
