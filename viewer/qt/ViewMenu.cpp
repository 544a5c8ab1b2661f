#include "ViewMenu.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "HandlerGuard.h"
#include "HelpRows.h"
#include "ImageHost.h"
#include "Language.h"
#include "PanelForm.h"
#include "PictureMenu.h"
#include "UpDown.h"
#include "Version.h"
#include "Viewer.h"
#include "Words.h"

namespace {

// The help rows the window shows, as a table a section.
QString HelpText() {
  QString html;
  for (const THelpSection& section : HelpSections()) {
    html += QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"3\">")
                .arg(Translated(section.Heading).toHtmlEscaped());
    // Rows marked for the page alone are left out; a section whose rows are all such still gets
    // its heading and an empty table.
    for (const THelpRow& row : section.Rows)
      if (row.Shown != TShownIn::Page)
        html += QStringLiteral("<tr><td valign=\"top\"><b>%1</b></td><td>%2</td></tr>")
                    .arg(Translated(row.What).toHtmlEscaped(), Translated(row.Does).toHtmlEscaped());
    html += QStringLiteral("</table>");
  }
  return html;
}

// The licence the program is given under, as shipped beside it.
QString LicenceText() {
  // The ":/" path reads from the resources built into the program, not from disk. A failed open
  // gives a null string.
  QFile licence(QStringLiteral(":/about/LICENSE"));
  return licence.open(QIODevice::ReadOnly) ? QString::fromUtf8(licence.readAll()) : QString();
}

}  // namespace

TViewMenu::TViewMenu(const TViewerShell& Shell, const std::array<TUpDown*, 3>& LookAtFields)
    : QObject(&Shell.Window), FShell(Shell), FLookAt(LookAtFields) {
  FitAction = AddPictureMenuItem(FShell, TMenuCommand::ZoomFit);
  ResetAction = AddPictureMenuItem(FShell, TMenuCommand::ResetView);
  // From the viewer, not the tick: the wheel may have left fitting since.
  connect(FitAction, &QAction::triggered, this, [this] { RunGuarded([this] { FitSolid(!FShell.Viewer.ZoomFits()); }); });
  FShell.Picture.installEventFilter(this);
  HelpAction = AddPictureMenuItem(FShell, TMenuCommand::Help);
  AboutAction = AddPictureMenuItem(FShell, TMenuCommand::About);
  connect(ResetAction, &QAction::triggered, this, [this] { RunGuarded([this] { ResetView(); }); });
  connect(HelpAction, &QAction::triggered, this, [this] { RunGuarded([this] { ShowHelp(); }); });
  connect(AboutAction, &QAction::triggered, this, [this] { RunGuarded([this] { ShowAbout(); }); });
}

void TViewMenu::FitSolid(bool On) {
  FShell.Viewer.SetZoomFit(On);
  FShell.Viewer.Redraw();
  const QSignalBlocker quiet(FitAction);
  FitAction->setChecked(On);
}

bool TViewMenu::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == &FShell.Picture && Event->type() == QEvent::ContextMenu) {
    const QSignalBlocker quiet(FitAction);
    FitAction->setChecked(FShell.Viewer.ZoomFits());
  }
  return QObject::eventFilter(Watched, Event);
}

void TViewMenu::ResetView() {
  FShell.Viewer.ResetView();
  {
    const QSignalBlocker quiet(FitAction);
    FitAction->setChecked(false);
  }
  // Each field steps to 0 at once, raising its changing handler, which sets
  // the field's text (and the point looked at, now 0 already).
  for (TUpDown* field : FLookAt) field->StepBy(-field->Position() / field->Increment());
}

void TViewMenu::ShowHelp() {
  if (FHelp == nullptr) {
    auto* help = new QDialog(&FShell.Window);
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->setObjectName(QStringLiteral("Help"));
    help->setWindowTitle(Translated(TWords::HelpTitle));
    auto* text = new QTextBrowser(help);
    text->setHtml(HelpText());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, help);
    connect(buttons, &QDialogButtonBox::rejected, help, &QDialog::close);
    auto* layout = new QVBoxLayout(help);
    layout->addWidget(text);
    layout->addWidget(buttons);
    // As large as designed where the screen has room, else as the screen
    // allows with a frame around it as large as the designed window's
    // (whose own may have none, maximized); the text scrolls.
    QSize size(560, 560);
    const TControlForm& form = PanelControl("FormVorn");
    const QSize frame(StoredOuterWidth - form.Width, StoredOuterHeight - form.Height);
    if (const QScreen* screen = FShell.Window.screen()) size = size.boundedTo(screen->availableGeometry().size() - frame);
    help->resize(size);
    FHelp = help;
  }
  FHelp->show();
  FHelp->raise();
  FHelp->activateWindow();
}

void TViewMenu::ShowAbout() {
  QMessageBox about(QMessageBox::Information, Translated(TWords::AboutTitle),
                    Translated(TWords::About).arg(QStringLiteral(VORN_VERSION)), QMessageBox::Ok, &FShell.Window);
  about.setIconPixmap(FShell.Window.windowIcon().pixmap(64, 64));
  // With an empty text the box has no details button.
  about.setDetailedText(LicenceText());
  about.exec();
}
