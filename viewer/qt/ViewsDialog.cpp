#include "ViewsDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <stdexcept>

#include "HandlerGuard.h"
#include "Language.h"
#include "NetPrint.h"
#include "SaveFileName.h"
#include "Tasks.h"
#include "Viewer.h"
#include "ViewsFrame.h"
#include "ViewsPage.h"
#include "ViewsSheet.h"
#include "Words.h"

TViewsDialog::TViewsDialog(QWidget& Window, TViewer& Viewer) : TTaskDialog(Window), FViewer(Viewer) {
  setObjectName(QStringLiteral("Views"));
  setWindowTitle(Translated(TWords::ViewsTitle));
  auto* explained = new QLabel(Translated(TWords::ViewsExplained), this);
  explained->setWordWrap(true);
  Turn = new QSlider(Qt::Horizontal, this);
  Turn->setRange(-ViewsTurnLimit, ViewsTurnLimit);
  Turn->setPageStep(15);
  TurnValue = new QLabel(this);
  TurnValue->setMinimumWidth(TurnValue->fontMetrics().horizontalAdvance(QStringLiteral("-180°")));
  auto* turn = new QHBoxLayout;
  turn->addWidget(new QLabel(Translated(TWords::ViewsTurn), this));
  turn->addWidget(Turn, 1);
  turn->addWidget(TurnValue);
  connect(Turn, &QSlider::valueChanged, this, [this] { RunGuarded([this] { ShowViews(); }); });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  Save = buttons->addButton(Translated(TWords::ViewsSave), QDialogButtonBox::ActionRole);
  connect(Save, &QPushButton::clicked, this, [this] {
    const QString path = AskSaveFileName(*this, Translated(TWords::ViewsTitle), SheetFilters(),
                                         [](const std::string& Name) { return NetFormatOfName(Name).has_value(); });
    if (!path.isEmpty()) SaveTo(path);
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  LettersNote = new QLabel(this);
  LettersNote->setObjectName(QStringLiteral("ViewsLettersNote"));
  LettersNote->setWordWrap(true);
  LettersNote->hide();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(explained);
  layout->addLayout(turn);
  layout->addWidget(LettersNote);
  layout->addWidget(buttons);
  setMinimumWidth(440);
  TurnValue->setText(Translated(TWords::ViewsTurnValue).arg(0));
}

void TViewsDialog::ShowViews() {
  TurnValue->setText(Translated(TWords::ViewsTurnValue).arg(Turn->value()));
  FViewer.ChangeTasks([this](TTaskState& t) { t.ViewsTurn = Turn->value(); });
  FollowLetters();
}

void TViewsDialog::FollowLetters() {
  const char* why = LettersWhyNot(FViewer.Tasks(), FViewer.View.SolidNo);
  LettersNote->setText(why != nullptr ? Translated(why) : QString());
  LettersNote->setVisible(why != nullptr);
}

bool TViewsDialog::SaveTo(const QString& Path) {
  return RunGuarded([&] {
    const std::string name = FileSystemName(Path);
    const std::optional<TNetFormat> format = NetFormatOfName(name);
    if (!format) throw std::runtime_error(SheetSuffixNeeded().toStdString());
    const int solid = FViewer.View.SolidNo;
    const double turn = Turn->value();
    const TNetPage page = LayOutViewsSheet(solid, turn, TPaper::A4, FViewer.Tasks());
    WriteNetFile(page, ViewsCaption(solid, turn, page.EdgeMm, LanguageInForce() == TLanguage::English), name, *format,
                 150);
  });
}

void TViewsDialog::End() { FViewer.ChangeTasks([](TTaskState& t) { t.ViewsTurn.reset(); }); }
