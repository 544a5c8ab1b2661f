#include "FamilyDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

#include "FamilyChoice.h"
#include "HandlerGuard.h"
#include "Language.h"
#include "PanelForm.h"
#include "SolidFamily.h"
#include "Tasks.h"
#include "Viewer.h"
#include "Words.h"

TFamilyDialog::TFamilyDialog(QWidget& Window, TViewer& Viewer, QWidget& Picture, std::function<bool()>& Running,
                             QWidget& Start)
    : TTaskDialog(Window), FViewer(Viewer), FPicture(Picture), FRunning(Running), FStart(Start) {
  setObjectName(QStringLiteral("Family"));
  setWindowTitle(Translated(TWords::FamilyTitle));
  auto* explained = new QLabel(Translated(TWords::FamilyExplained), this);
  explained->setWordWrap(true);
  T = new QSlider(Qt::Horizontal, this);
  T->setRange(0, FamilySteps);
  T->setSingleStep(FamilyKeyStep);
  T->setPageStep(10 * FamilyKeyStep);
  TValue = new QLabel(this);
  TValue->setMinimumWidth(TValue->fontMetrics().horizontalAdvance(Translated(TWords::FamilyT).arg(QStringLiteral("0.000000"))));
  auto* t = new QHBoxLayout;
  t->addWidget(T, 1);
  t->addWidget(TValue);
  connect(T, &QSlider::valueChanged, this, [this] { RunGuarded([this] { ShowFamily(); }); });
  Run = new QCheckBox(Translated(TWords::FamilyRun), this);
  Speed = new QComboBox(this);
  for (const char* speed : {TWords::FamilySlow, TWords::FamilyNormal, TWords::FamilyFast}) Speed->addItem(Translated(speed));
  Speed->setCurrentIndex(FamilyStartSpeed);
  auto* run = new QHBoxLayout;
  run->addWidget(Run);
  run->addStretch(1);
  run->addWidget(new QLabel(Translated(TWords::FamilySpeed), this));
  run->addWidget(Speed);
  connect(Run, &QCheckBox::toggled, this, [this] { RunGuarded([this] { RunChanged(); }); });
  Stopped = new QLabel(Translated(TWords::FamilyStopped).arg(Translated(PanelControl("BtnKaiten").Caption)), this);
  Stopped->setObjectName(QStringLiteral("FamilyStopped"));
  Stopped->setTextFormat(Qt::PlainText);
  Stopped->setWordWrap(true);
  Stopped->setVisible(false);
  connect(Speed, &QComboBox::currentIndexChanged, this, [this] { RunGuarded([this] { RunChanged(); }); });
  Words = new QLabel(this);
  Words->setTextFormat(Qt::PlainText);
  Words->setWordWrap(true);
  Words->setMinimumWidth(360);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetMinimumSize);
  layout->addWidget(explained);
  layout->addLayout(t);
  layout->addLayout(run);
  layout->addWidget(Stopped);
  layout->addWidget(Words, 1);
  layout->addWidget(buttons);
  FPicture.installEventFilter(this);
  FStart.installEventFilter(this);
}

void TFamilyDialog::SayWhetherStopped() { Stopped->setVisible(Run->isChecked() && !FRunning()); }

void TFamilyDialog::ShowFamily() {
  const double t = FamilyTOfStep(FViewer.View.SolidNo, T->value());
  FViewer.ChangeTasks([t](TTaskState& tasks) { ShowFamilyAt(tasks, t, tasks.FamilyRun); });
  Follow();
}

void TFamilyDialog::GoOnWith(int RunTicks) {
  {
    const QSignalBlocker quietRun(Run), quietSpeed(Speed);
    Run->setChecked(RunTicks > 0);
    for (std::size_t k = 0; k < FamilyRunTicks.size(); ++k)
      if (FamilyRunTicks[k] == RunTicks) Speed->setCurrentIndex(static_cast<int>(k));
  }
  SayWhetherStopped();
  Follow();
}

void TFamilyDialog::Follow() {
  const std::optional<double> t = FamilyTNow(FViewer.Tasks());
  if (!t) return;
  {
    const QSignalBlocker quiet(T);
    T->setValue(static_cast<int>(std::lround(*t * FamilySteps)));
  }
  TValue->setText(Translated(TWords::FamilyT).arg(QString::fromStdString(FamilyTDigits(FViewer.View.SolidNo, *t))));
  QString words = QString::fromStdString(FamilyFactsText(FViewer.View.SolidNo, *t, LanguageInForce() == TLanguage::English));
  // Why the corners' letters, ticked, are not drawn on this shape.
  if (const char* why = LettersWhyNot(FViewer.Tasks(), FViewer.View.SolidNo)) words += Translated(why);
  Words->setText(words);
  // A window takes no height for its width by itself: the words say theirs.
  Words->setMinimumHeight(Words->heightForWidth(std::max(Words->width(), Words->minimumWidth())));
}

void TFamilyDialog::RunChanged() {
  const int ticks = Run->isChecked() ? FamilyRunTicks[static_cast<std::size_t>(Speed->currentIndex())] : 0;
  // The run goes on from where the family stands.
  FViewer.ChangeTasks([ticks](TTaskState& t) { ShowFamilyAt(t, FamilyTNow(t), ticks); });
  SayWhetherStopped();
}

bool TFamilyDialog::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == &FPicture && Event->type() == QEvent::Paint && isVisible() && FViewer.Tasks().FamilyRun > 0)
    RunGuarded([this] { Follow(); });
  if (Watched == &FStart && Event->type() == QEvent::EnabledChange) SayWhetherStopped();
  return QDialog::eventFilter(Watched, Event);
}

void TFamilyDialog::End() {
  FPicture.removeEventFilter(this);
  FStart.removeEventFilter(this);
  FViewer.ChangeTasks([](TTaskState& t) { ShowFamilyAt(t, std::nullopt); });
}
