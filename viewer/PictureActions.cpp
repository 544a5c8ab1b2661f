/*
 * Saves the window's picture as PNG or GIF, copies it to the clipboard and exports an orbit as an
 * animated GIF. Each action asks for a name where it needs one and then does its work inside
 * Guard, which turns an exception into the error box's business and a false result. A file is
 * written through TOutputFile and counts only once Commit is reached, so an error or a cancel on
 * the way leaves no half-written file. The export draws on a TOrbitAnimation of its own, and the
 * window's picture is not touched.
 */
#include "PictureActions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSlider>
#include <QTimer>
#include <algorithm>
#include <new>
#include <stdexcept>

#include "CanvasImage.h"
#include "FormVorn.h"
#include "GifEncoder.h"
#include "HandlerGuard.h"
#include "ImageHost.h"
#include "Language.h"
#include "OrbitAnimation.h"
#include "OutputFile.h"
#include "PictureFormat.h"
#include "PngEncoder.h"

namespace {

// Encodes the name as the file system wants it, since the output file and the format check take
// bytes rather than a QString.
std::string FileSystemName(const QString& Path) { return QFile::encodeName(Path).toStdString(); }

// Runs an action's work through the error guard; false when it failed.
template <class TWork>
bool Guard(TWork&& Work) {
  // The actions run from Qt signals, and an exception must not pass through Qt's event loop, so
  // everything is caught here.
  try {
    // Work can return false without an error too: a cancelled export does, so false alone does not
    // tell the two apart.
    return Work();
  } catch (...) {
    HandleException();
    return false;
  }
}

QAction* MakeAction(const QString& Text, const QKeySequence& Keys, TFormVorn& Form) {
  // The form is the action's parent and deletes it.
  auto* action = new QAction(Text, &Form);
  action->setShortcut(Keys);
  action->setShortcutContext(Qt::WindowShortcut);
  // On the window for its shortcuts, on the drawing area for its menu.
  Form.addAction(action);
  Form.KivoImage1Host->addAction(action);
  return action;
}

}  // namespace

TPictureActions::TPictureActions(TFormVorn& Form) : QObject(&Form), FForm(Form) {
  SaveAction = MakeAction(Tr("画像を保存…"), QKeySequence(Qt::CTRL | Qt::Key_S), Form);
  CopyAction = MakeAction(Tr("画像をコピー"), QKeySequence(Qt::CTRL | Qt::Key_C), Form);
  ExportAction = MakeAction(Tr("アニメーションを保存…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), Form);
  Form.KivoImage1Host->setContextMenuPolicy(Qt::ActionsContextMenu);

  // With this as the context object, Qt drops the connection when this object goes, so the lambda
  // never runs on a dead one.
  connect(SaveAction, &QAction::triggered, this, [this] {
    const QString path = AskFileName(Tr("画像を保存"), Tr("PNG 画像 (*.png);;GIF 画像 (*.gif)"));
    if (!path.isEmpty()) SavePictureTo(path);
  });
  // CopyPicture returns nothing, so the comma gives Guard the true it needs.
  connect(CopyAction, &QAction::triggered, this, [this] { Guard([this] { return CopyPicture(), true; }); });
  connect(ExportAction, &QAction::triggered, this, [this] {
    const QString path = AskFileName(Tr("アニメーションを保存"), Tr("GIF アニメーション (*.gif)"));
    if (!path.isEmpty()) ExportAnimationTo(path);
  });
}

// Returns an empty name when the user cancels or declines to replace a file; callers then do
// nothing.
QString TPictureActions::AskFileName(const QString& Title, const QString& Filters) {
  QString filter;
  QString path = QFileDialog::getSaveFileName(&FForm, Title, QString(), Filters, &filter);
  // A typed suffix is kept, even one that fits neither format; WritePicture or WriteAnimation then
  // refuses the name with a message.
  if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
  // The chosen filter decides: "cube" under the PNG filter becomes "cube.png", under a GIF one
  // "cube.gif".
  path += filter.contains(QLatin1String("*.gif")) ? QLatin1String(".gif") : QLatin1String(".png");
  // The dialog asked about replacing the name as typed, not this one.
  if (QFileInfo::exists(path) &&
      QMessageBox::question(&FForm, Title, Tr("%1 はすでにあります。置き換えますか?").arg(QFileInfo(path).fileName())) !=
          QMessageBox::Yes)
    return {};
  return path;
}

bool TPictureActions::SavePictureTo(const QString& Path) {
  return Guard([&] {
    WritePicture(Path);
    return true;
  });
}

bool TPictureActions::ExportAnimationTo(const QString& Path) {
  return Guard([&] { return WriteAnimation(Path); });
}

void TPictureActions::CopyPicture() {
  if (!FForm.KivoImage1.HasPicture()) return;
  const QImage image = CanvasToQImage(FForm.KivoImage1.Canvas());
  // No room for the copy: say so rather than empty the clipboard.
  if (image.isNull()) throw std::bad_alloc();
  QGuiApplication::clipboard()->setImage(image);
}

void TPictureActions::WritePicture(const QString& Path) {
  const std::string name = FileSystemName(Path);
  const std::optional<TPictureFormat> format = FormatOfName(name);
  if (!format) throw std::runtime_error(Tr("画像は .png か .gif の名前で保存します").toStdString());
  // Leaves before the output file is opened, so with nothing drawn yet no file is touched and the
  // call still counts as a success.
  if (!FForm.KivoImage1.HasPicture()) return;
  const TCanvas& canvas = FForm.KivoImage1.Canvas();
  TOutputFile file(name);
  if (*format == TPictureFormat::Png) {
    WritePng(canvas, file);
  } else {
    // A still picture is a GIF of one frame; the writer asks for a delay all the same and gets the
    // shortest it allows.
    TGifWriter gif(file, canvas.Width(), canvas.Height(), TGifWriter::MinDelayMs);
    gif.AddFrame(canvas);
    gif.Finish();
  }
  // Reached only when the encoder has finished without an exception.
  file.Commit();
}

bool TPictureActions::WriteAnimation(const QString& Path) {
  const std::string name = FileSystemName(Path);
  // A name of unknown format gives an empty optional, which also differs from Gif and is refused
  // here.
  if (FormatOfName(name) != TPictureFormat::Gif)
    throw std::runtime_error(Tr("アニメーションは .gif の名前で保存します").toStdString());
  TOrbitAnimation animation(FForm.KivoImage1, View);
  // The current speed; viewers slow down delays shorter than GIF's shortest.
  const int delay = std::max(FForm.Timer1->interval(), TGifWriter::MinDelayMs);
  TOutputFile file(name);
  TGifWriter gif(file, animation.Width(), animation.Height(), delay);

  QProgressDialog progress(Tr("アニメーションを保存しています…"), Tr("キャンセル"), 0, TOrbitAnimation::CircleTicks,
                           &FForm);
  progress.setWindowTitle(QString::fromUtf8(ErrorBoxTitle));
  // For a window-modal dialog setValue also handles waiting events; without that a click on Cancel
  // would not be seen during the loop.
  progress.setWindowModality(Qt::WindowModal);
  // Shows the dialog at once instead of after Qt's usual wait.
  progress.setMinimumDuration(0);
  for (int frame = 0; frame < TOrbitAnimation::CircleTicks; ++frame) {
    progress.setValue(frame);
    // Leaving here abandons the file: nothing is left behind.
    if (progress.wasCanceled()) return false;
    // Each frame is encoded before the next is drawn, so the pictures need not all be held in
    // memory.
    gif.AddFrame(animation.NextFrame());
  }
  gif.Finish();
  file.Commit();
  // Reaching the maximum makes the dialog reset and close itself.
  progress.setValue(TOrbitAnimation::CircleTicks);
  return true;
}
