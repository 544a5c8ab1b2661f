#include "MotionDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <stdexcept>

#include "HandlerGuard.h"
#include "Language.h"
#include "MotionGraphPrint.h"
#include "NameSuffix.h"
#include "OutputFile.h"
#include "MotionTask.h"
#include "PanelForm.h"
#include "SaveFileName.h"
#include "Viewer.h"
#include "Words.h"

namespace {

using W = TMotionDialogWords;

QLabel* PlainLabel(QWidget* Parent) {
  auto* label = new QLabel(Parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

}  // namespace

TMotionDialog::TMotionDialog(QWidget& Window, TViewer& Viewer, QWidget& Picture, std::function<bool()>& Running,
                             QWidget& Start)
    : TTaskDialog(Window), FViewer(Viewer), FPicture(Picture), FRunning(Running), FStart(Start) {
  setObjectName(QStringLiteral("Motion"));
  setWindowTitle(Translated(W::Title));
  const auto applied = [this] { RunGuarded([this] { Apply(); }); };
  const auto field = [&](const QString& Name, int Width) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(Name);
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("M")) * Width);
    // A letter's field and a speed's no wider than they need.
    if (Width < 4) edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 4);
    connect(edit, &QLineEdit::textEdited, this, applied);
    return edit;
  };
  // The points a row each, under their columns' captions.
  auto* points = new QGridLayout;
  points->addWidget(new QLabel(Translated(W::Name), this), 0, 1);
  // How a point runs, where its corners are typed.
  auto* chainCaption = new QLabel(Translated(W::Chain), this);
  chainCaption->setToolTip(Translated(W::Explained));
  points->addWidget(chainCaption, 0, 2);
  points->addWidget(new QLabel(Translated(W::Speed), this), 0, 3);
  for (int k = 0; k < MaxMovingPoints; ++k) {
    TPointRow& row = Points[static_cast<std::size_t>(k)];
    const QString n = QString::number(k + 1);
    row.Name = field(QStringLiteral("MotionName") + n, 2);
    row.Chain = field(QStringLiteral("MotionChain") + n, 8);
    row.Chain->setToolTip(Translated(W::Explained));
    row.Speed = field(QStringLiteral("MotionSpeed") + n, 3);
    row.Speed->setMaximumWidth(row.Speed->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 6);
    auto* caption = new QLabel(Translated(W::Point).arg(k + 1), this);
    caption->setBuddy(row.Name);
    points->addWidget(caption, k + 1, 0);
    points->addWidget(row.Name, k + 1, 1);
    points->addWidget(row.Chain, k + 1, 2);
    points->addWidget(row.Speed, k + 1, 3);
  }
  points->setColumnStretch(2, 1);
  auto* form = new QFormLayout;
  Edge = field(QStringLiteral("MotionEdge"), 4);
  Unit = field(QStringLiteral("MotionUnit"), 3);
  auto* edge = new QHBoxLayout;
  edge->addWidget(Edge, 1);
  auto* unitCaption = new QLabel(Translated(W::Unit), this);
  unitCaption->setBuddy(Unit);
  edge->addWidget(unitCaption);
  edge->addWidget(Unit, 1);
  form->addRow(Translated(TWords::NetEdge), edge);
  Figure = field(QStringLiteral("MotionFigure"), 6);
  Figure->setToolTip(Translated(W::FigureHint));
  form->addRow(Translated(W::Figure), Figure);
  At = field(QStringLiteral("MotionAt"), 4);
  Time = new QSlider(Qt::Horizontal, this);
  Time->setObjectName(QStringLiteral("MotionTime"));
  Time->setPageStep(MotionSliderStepsPerSecond);
  TimeValue = new QLabel(this);
  TimeValue->setMinimumWidth(TimeValue->fontMetrics().horizontalAdvance(Translated(W::TimeValue).arg(QStringLiteral("00.0"))));
  // The time typed and on the slider in one row, so that the dialog stays
  // short enough for a small screen at twice the pixels.
  At->setMaximumWidth(At->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 5);
  auto* time = new QHBoxLayout;
  time->addWidget(At);
  time->addWidget(Time, 1);
  time->addWidget(TimeValue);
  form->addRow(Translated(W::Time), time);
  connect(Time, &QSlider::valueChanged, this, [this](int Step) {
    RunGuarded([&] {
      // The slider stops a run and shows its time.
      At->setText(QString::fromStdString(TimeWords(MotionTimeOfStep(Step, FEnd))));
      FViewer.ChangeTasks([](TTaskState& t) {
        if (t.Motion) t.Motion->Run = 0;
      });
      Apply();
    });
  });
  Play = new QPushButton(Translated(W::Play), this);
  Play->setObjectName(QStringLiteral("MotionPlay"));
  Play->setCheckable(true);
  connect(Play, &QPushButton::clicked, this, [this] { RunGuarded([this] { PlayOrStop(); }); });
  Graph = new QCheckBox(Translated(W::Graph), this);
  Graph->setChecked(true);
  connect(Graph, &QCheckBox::toggled, this, applied);
  auto* run = new QHBoxLayout;
  run->addWidget(Play);
  run->addWidget(Graph);
  run->addStretch(1);
  Stopped = PlainLabel(this);
  Stopped->setObjectName(QStringLiteral("MotionStopped"));
  Stopped->setText(Translated(W::Stopped).arg(Translated(PanelControl("BtnKaiten").Caption)));
  Stopped->setVisible(false);
  Measure = PlainLabel(this);
  Measure->setObjectName(QStringLiteral("MotionMeasure"));
  Measure->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Formulas = PlainLabel(this);
  Formulas->setObjectName(QStringLiteral("MotionFormulas"));
  Formulas->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Words = PlainLabel(this);
  Words->setObjectName(QStringLiteral("MotionWords"));
  Words->setMinimumWidth(380);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  SaveGraph = buttons->addButton(Translated(W::SaveGraph), QDialogButtonBox::ActionRole);
  connect(SaveGraph, &QPushButton::clicked, this, [this] {
    const QString path = AskSaveFileName(*this, Translated(W::SaveGraph), Translated(W::GraphFilters),
                                         [](const std::string& Name) {
                                           return !IsSuffixAlone(Name) && (SuffixOfName(Name) == "csv" ||
                                                                            SuffixOfName(Name) == "png" ||
                                                                            SuffixOfName(Name) == "svg");
                                         });
    if (!path.isEmpty()) SaveGraphTo(path);
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetMinimumSize);
  layout->addLayout(points);
  layout->addLayout(form);
  layout->addLayout(run);
  layout->addWidget(Stopped);
  layout->addWidget(Measure);
  layout->addWidget(Formulas);
  layout->addWidget(Words, 1);
  layout->addWidget(buttons);
  FPicture.installEventFilter(this);
  FStart.installEventFilter(this);
}

TMotionChoice TMotionDialog::Typed() const {
  TMotionChoice choice;
  for (std::size_t k = 0; k < Points.size(); ++k)
    choice.Points[k] = {Points[k].Name->text().toStdString(), Points[k].Chain->text().toStdString(),
                        Points[k].Speed->text().toStdString()};
  choice.Edge = Edge->text().toStdString();
  choice.Unit = Unit->text().toStdString();
  choice.Figure = Figure->text().toStdString();
  choice.At = At->text().toStdString();
  choice.Run = Play->isChecked();
  choice.Graph = Graph->isChecked();
  return choice;
}

void TMotionDialog::Fill(const TMotionChoice& Choice) {
  for (std::size_t k = 0; k < Points.size(); ++k) {
    Points[k].Name->setText(QString::fromStdString(Choice.Points[k].Name));
    Points[k].Chain->setText(QString::fromStdString(Choice.Points[k].Chain));
    Points[k].Speed->setText(QString::fromStdString(Choice.Points[k].Speed));
  }
  Edge->setText(QString::fromStdString(Choice.Edge));
  Unit->setText(QString::fromStdString(Choice.Unit));
  Figure->setText(QString::fromStdString(Choice.Figure));
  At->setText(QString::fromStdString(Choice.At));
  const QSignalBlocker quietPlay(Play), quietGraph(Graph);
  Play->setChecked(Choice.Run);
  Graph->setChecked(Choice.Graph);
}

void TMotionDialog::Apply() { Said(ApplyMotionChoice(FViewer, Typed(), LanguageInForce() == TLanguage::English)); }

void TMotionDialog::Said(const TMotionOutcome& Outcome) {
  FProblem = !Outcome.Motion;
  if (!Outcome.Motion) {
    // The motion shown stays; the words say what to mend.
    Words->setText(QString::fromStdString(Outcome.Error));
    Words->setStyleSheet(QStringLiteral("color: #b00000"));
    SaveGraph->setEnabled(false);
    return;
  }
  Words->setStyleSheet(QString());
  Words->setText(QString::fromStdString(Outcome.Facts).trimmed());
  FEnd = Outcome.End;
  {
    const QSignalBlocker quiet(Time);
    Time->setRange(0, MotionSliderSteps(FEnd));
  }
  QStringList formulas;
  for (const std::string& line : Outcome.Formulas) formulas << QString::fromStdString(line);
  Formulas->setText(formulas.join(QLatin1Char('\n')));
  Formulas->setVisible(!formulas.isEmpty());
  SaveGraph->setEnabled(!formulas.isEmpty());
  SayWhetherStopped();
  Follow();
}

void TMotionDialog::Follow() {
  const std::optional<TMotionState>& motion = FViewer.Tasks().Motion;
  if (!motion) return;
  const TRational now = MotionTimeNow(*motion);
  {
    const QSignalBlocker quiet(Time);
    Time->setValue(MotionStepOfTime(now));
  }
  TimeValue->setText(Translated(W::TimeValue).arg(QString::fromStdString(TimeDecimals(now))));
  const bool english = LanguageInForce() == TLanguage::English;
  Measure->setText(QString::fromStdString(MotionMeasureText(*motion, english)));
  // The points' places move with a run, unless the words say what to mend.
  if (!FProblem) Words->setText(QString::fromStdString(MotionFactsText(*motion, nullptr, english)).trimmed());
  // At the end a run stands still: 再生 runs it again from the start.
  const bool running = motion->Run > 0 && now < MotionEnd(*motion);
  if (Play->isChecked() != running) {
    const QSignalBlocker quiet(Play);
    Play->setChecked(running);
    if (!running) At->setText(QString::fromStdString(TimeWords(now)));
  }
  Play->setText(Translated(running ? W::Stop : W::Play));
}

void TMotionDialog::PlayOrStop() {
  // Stopped, the time typed is where the run stood.
  if (!Play->isChecked())
    if (const std::optional<TMotionState>& motion = FViewer.Tasks().Motion)
      At->setText(QString::fromStdString(TimeWords(MotionTimeNow(*motion))));
  Apply();
}

void TMotionDialog::SayWhetherStopped() { Stopped->setVisible(Play->isChecked() && !FRunning()); }

bool TMotionDialog::SaveGraphTo(const QString& Path) {
  return RunGuarded([&] {
    const std::string name = FileSystemName(Path);
    const bool csv = !IsSuffixAlone(name) && SuffixOfName(name) == "csv";
    const std::optional<TNetFormat> sheet = NetFormatOfName(name);
    if (!csv && (!sheet || *sheet == TNetFormat::Pdf))
      throw std::runtime_error(Translated(W::GraphSuffixNeeded).toStdString());
    const std::optional<TMotionState>& motion = FViewer.Tasks().Motion;
    if (!motion) throw std::runtime_error(Translated(W::NoGraph).toStdString());
    const bool english = LanguageInForce() == TLanguage::English;
    const TMotionGraph graph = MotionGraphOf(*motion);
    if (!graph.Error.empty()) throw std::runtime_error(graph.Error);
    if (!csv) return WriteMotionGraphSheet(graph, MotionTimeNow(*motion), english, name, *sheet);
    const std::string values = MotionGraphCsv(*motion, graph, english);
    TOutputFile file(name);
    file.Write(values.data(), values.size());
    file.Commit();
  });
}

bool TMotionDialog::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == &FPicture && Event->type() == QEvent::Paint && isVisible() && FViewer.Tasks().Motion &&
      FViewer.Tasks().Motion->Run > 0)
    RunGuarded([this] { Follow(); });
  if (Watched == &FStart && Event->type() == QEvent::EnabledChange) SayWhetherStopped();
  return QDialog::eventFilter(Watched, Event);
}

void TMotionDialog::End() {
  FPicture.removeEventFilter(this);
  FStart.removeEventFilter(this);
  FViewer.ChangeTasks([](TTaskState& t) { t.Motion.reset(); });
}
