#include "CountDialog.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "CountChoice.h"
#include "CountFrame.h"
#include "DialogPlace.h"
#include "HandlerGuard.h"
#include "ImageHost.h"
#include "Language.h"
#include "PictureMenu.h"
#include "Viewer.h"
#include "Words.h"

TCountDialog::TCountDialog(QWidget& Window, TViewer& Viewer, QWidget& Picture)
    : TTaskDialog(Window), FViewer(Viewer), FPicture(Picture) {
  setObjectName(QStringLiteral("Count"));
  setWindowTitle(Translated(TWords::CountTitle));
  auto* what = new QHBoxLayout;
  auto* group = new QButtonGroup(this);
  for (int k = 0; k < 3; ++k) {
    What[k] = new QRadioButton(Translated(CountWhatWords(static_cast<TCountWhat>(k))), this);
    group->addButton(What[k], k);
    what->addWidget(What[k]);
  }
  what->addStretch(1);
  What[0]->setChecked(true);
  connect(group, &QButtonGroup::idClicked, this, [this] { RunGuarded([this] { StepBy(CountFromFirst); }); });
  Back = new QPushButton(Translated(TWords::CountBack), this);
  Next = new QPushButton(Translated(TWords::CountNext), this);
  First = new QPushButton(Translated(TWords::CountFirst), this);
  Run = new QCheckBox(Translated(TWords::CountRun), this);
  for (QPushButton* button : {Back, Next, First}) button->setAutoDefault(false);
  auto* steps = new QHBoxLayout;
  steps->addWidget(Back);
  steps->addWidget(Next);
  steps->addWidget(First);
  steps->addWidget(Run);
  steps->addStretch(1);
  connect(Back, &QPushButton::clicked, this, [this] { RunGuarded([this] { StepBy(-1); }); });
  connect(Next, &QPushButton::clicked, this, [this] { RunGuarded([this] { StepBy(1); }); });
  connect(First, &QPushButton::clicked, this, [this] { RunGuarded([this] { StepBy(CountFromFirst); }); });
  connect(Run, &QCheckBox::toggled, this, [this] { RunGuarded([this] { StepBy(0); }); });
  Words = new QLabel(this);
  Words->setObjectName(QStringLiteral("CountWords"));
  Words->setTextFormat(Qt::PlainText);
  Words->setWordWrap(true);
  Words->setMinimumWidth(320);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetMinimumSize);
  layout->addLayout(what);
  layout->addLayout(steps);
  layout->addWidget(Words, 1);
  layout->addWidget(buttons);
  FPicture.installEventFilter(this);
}

void TCountDialog::StepBy(int Steps) {
  TCountWhat what = TCountWhat::Corners;
  for (int k = 0; k < 3; ++k)
    if (What[k]->isChecked()) what = static_cast<TCountWhat>(k);
  const TTaskState& tasks = FViewer.Tasks();
  const TCountShown shown = CountShownOf(FViewer.View, tasks, FViewer.Section());
  const TCountState count = CountStepped(tasks.Count, what, shown.Order.Total(what), Steps, Run->isChecked());
  FViewer.ChangeTasks([&count](TTaskState& t) { t.Count = count; });
  Follow();
}

void TCountDialog::ShowCount() { StepBy(0); }

void TCountDialog::Follow() {
  const std::optional<TCountState>& count = FViewer.Tasks().Count;
  if (!count) return;
  {
    const QSignalBlocker quiet(Run);
    What[static_cast<int>(count->What)]->setChecked(true);
    Run->setChecked(count->Run > 0);
  }
  const TCountShown shown = CountShownOf(FViewer.View, FViewer.Tasks(), FViewer.Section());
  const TCountWords words = CountWordsOf(shown, *count);
  QString text = Translated(TWords::CountSoFar)
                     .arg(Translated(CountWhatWords(count->What)))
                     .arg(words.Counted)
                     .arg(words.Total);
  if (words.Counted == words.Total)
    text += QStringLiteral("\n") + Translated(TWords::CountEuler).arg(words.V).arg(words.E).arg(words.F).arg(words.V - words.E + words.F);
  Words->setText(text);
  Back->setEnabled(words.Counted > 0);
  Next->setEnabled(words.Counted < words.Total);
  Words->setMinimumHeight(Words->heightForWidth(std::max(Words->width(), Words->minimumWidth())));
}

bool TCountDialog::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == &FPicture && Event->type() == QEvent::Paint && isVisible() && FViewer.Tasks().Count &&
      FViewer.Tasks().Count->Run > 0)
    RunGuarded([this] { Follow(); });
  return QDialog::eventFilter(Watched, Event);
}

void TCountDialog::End() {
  FPicture.removeEventFilter(this);
  FViewer.ChangeTasks([](TTaskState& t) { t.Count.reset(); });
}

TCountAction::TCountAction(const TViewerShell& Shell, QWidget& Panel)
    : QObject(&Shell.Window), FShell(Shell), FPanel(Panel) {
  setObjectName(QStringLiteral("CountAction"));
  Action = AddPictureMenuItem(FShell, TMenuCommand::Count);
  connect(Action, &QAction::triggered, this, [this] { RunGuarded([this] { ShowCount(); }); });
}

void TCountAction::ShowCount() {
  if (const QWidget* closed = FDialog.data(); closed != nullptr && !closed->isVisible()) FDialog = nullptr;
  if (FDialog == nullptr) {
    FDialog = new TCountDialog(FShell.Window, FShell.Viewer, FShell.Picture);
    FDialog->setAttribute(Qt::WA_DeleteOnClose);
    FDialog->adjustSize();
    new TDialogPlacer(*FDialog, FShell.Window, FPanel);
  }
  FDialog->show();
  FDialog->raise();
  FDialog->activateWindow();
  // It goes on with the count shown (a link's), or starts one.
  if (FShell.Viewer.Tasks().Count) return FDialog->Follow();
  FDialog->ShowCount();
}
