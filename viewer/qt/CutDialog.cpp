#include "CutDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <optional>
#include <stdexcept>

#include "HandlerGuard.h"
#include "Language.h"
#include "NetPrint.h"
#include "SaveFileName.h"
#include "StepsChoice.h"
#include "StepsSheet.h"
#include "Viewer.h"
#include "Words.h"

TCutDialog::TCutDialog(QWidget& Window, TViewer& Viewer) : TTaskDialog(Window), FViewer(Viewer) {
  setObjectName(QStringLiteral("Cut"));
  setWindowTitle(Translated(TWords::CutTitle));
  auto* form = new QFormLayout;
  for (std::size_t k = 0; k < Points.size(); ++k) {
    Points[k] = new QLineEdit(this);
    Points[k]->setToolTip(Translated(TWords::CutPointHint));
    Points[k]->installEventFilter(this);
    form->addRow(Translated(TWords::CutPoint).arg(k + 1), Points[k]);
    connect(Points[k], &QLineEdit::textEdited, this, [this] { RunGuarded([this] { Apply(); }); });
  }
  Shift = new QSlider(Qt::Horizontal, this);
  Shift->setRange(-CutShiftSteps, CutShiftSteps);
  Shift->setPageStep(5);
  ShiftValue = new QLabel(this);
  auto* shift = new QHBoxLayout;
  shift->addWidget(Shift, 1);
  shift->addWidget(ShiftValue);
  form->addRow(Translated(TWords::CutShift), shift);
  connect(Shift, &QSlider::valueChanged, this, [this] { RunGuarded([this] { Apply(); }); });
  HideAway = new QCheckBox(Translated(TWords::CutHideAway), this);
  connect(HideAway, &QCheckBox::toggled, this, [this] { RunGuarded([this] { Apply(); }); });
  auto* pieces = new QFormLayout;
  Pieces = new QComboBox(this);
  for (const TCutPieces listed : CutPiecesListed) Pieces->addItem(Translated(CutPiecesWords(listed)));
  pieces->addRow(Translated(TWords::CutPieces), Pieces);
  connect(Pieces, &QComboBox::currentIndexChanged, this, [this] { RunGuarded([this] { Apply(); }); });
  Apart = new QSlider(Qt::Horizontal, this);
  Apart->setRange(0, CutApartSteps);
  Apart->setPageStep(5);
  ApartValue = new QLabel(this);
  ApartRun = new QCheckBox(Translated(TWords::CutApartRun), this);
  auto* apart = new QHBoxLayout;
  apart->addWidget(Apart, 1);
  apart->addWidget(ApartValue);
  apart->addWidget(ApartRun);
  pieces->addRow(Translated(TWords::CutApart), apart);
  connect(Apart, &QSlider::valueChanged, this, [this] { RunGuarded([this] { Apply(); }); });
  connect(ApartRun, &QCheckBox::toggled, this, [this] { RunGuarded([this] { Apply(); }); });
  auto* measure = new QFormLayout;
  // Each chooser beside its caption, what it tells under both, wrapped as
  // the facts are.
  const auto measured = [&](QComboBox*& Box, QLabel*& Line, const char* Caption) {
    Box = new QComboBox(this);
    Line = new QLabel(this);
    Line->setTextFormat(Qt::PlainText);
    Line->setWordWrap(true);
    Line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* row = new QHBoxLayout;
    row->addWidget(Box);
    row->addStretch(1);
    measure->addRow(Translated(Caption), row);
    measure->addRow(Line);
  };
  measured(Corner, CornerWords, TWords::CutCorner);
  measured(Face, FaceWords, TWords::CutFace);
  connect(Corner, &QComboBox::activated, this, [this] {
    FCornerChosen = true;
    RunGuarded([this] { Apply(); });
  });
  connect(Face, &QComboBox::activated, this, [this] { RunGuarded([this] { Apply(); }); });
  // The steps take room only when asked for, so that the dialog stays as
  // small as before on a small screen.
  StepsShown = new QPushButton(Translated(TWords::CutSteps), this);
  StepsShown->setCheckable(true);
  auto* steps = new QGroupBox(this);
  steps->setVisible(false);
  FSteps = steps;
  StepFirst = new QPushButton(Translated(TWords::CutStepFirst), steps);
  StepBack = new QPushButton(Translated(TWords::CutStepBack), steps);
  StepNext = new QPushButton(Translated(TWords::CutStepNext), steps);
  Guess = new QCheckBox(Translated(TWords::CutGuess), steps);
  Answer = new QPushButton(Translated(TWords::CutAnswer), steps);
  StepsSave = new QPushButton(Translated(TWords::CutStepsSave), steps);
  StepWords = new QLabel(steps);
  StepWords->setTextFormat(Qt::PlainText);
  StepWords->setWordWrap(true);
  StepWords->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* stepButtons = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{StepFirst, StepBack, StepNext, Guess, Answer}) stepButtons->addWidget(w);
  stepButtons->addStretch(1);
  auto* stepsLayout = new QVBoxLayout(steps);
  stepsLayout->addLayout(stepButtons);
  stepsLayout->addWidget(StepWords);
  // The sheet goes under the line, so that the group is no wider than before.
  auto* sheet = new QHBoxLayout;
  sheet->addStretch(1);
  sheet->addWidget(StepsSave);
  stepsLayout->addLayout(sheet);
  const auto move = [this](TStepMove Move) {
    RunGuarded([this, Move] {
      MoveStep(FViewer, Move);
      ShowSteps();
    });
  };
  connect(StepFirst, &QPushButton::clicked, this, [move] { move(TStepMove::First); });
  connect(StepBack, &QPushButton::clicked, this, [move] { move(TStepMove::Back); });
  connect(StepNext, &QPushButton::clicked, this, [move] { move(TStepMove::Next); });
  connect(StepsSave, &QPushButton::clicked, this, [this] {
    const QString path =
        AskSaveFileName(*this, Translated(TWords::CutStepsSave), QStringLiteral("PDF (*.pdf);;SVG (*.svg)"),
                        [](const std::string& Name) { return NetFormatOfName(Name).has_value(); });
    if (!path.isEmpty()) SaveStepsTo(path);
  });
  connect(Answer, &QPushButton::clicked, this, [move] { move(TStepMove::Answer); });
  connect(Guess, &QCheckBox::toggled, this, [move](bool On) { move(On ? TStepMove::Guess : TStepMove::NoGuess); });
  // Asked for, the construction starts at the given points; put away, the
  // section shows as cut.
  connect(StepsShown, &QPushButton::toggled, this, [this, move](bool On) {
    FSteps->setVisible(On);
    move(On ? TStepMove::First : TStepMove::Answer);
  });
  Words = new QLabel(this);
  Words->setTextFormat(Qt::PlainText);
  Words->setWordWrap(true);
  Words->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Words->setMinimumWidth(360);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  // As tall as the words need, whatever they grow to.
  layout->setSizeConstraint(QLayout::SetMinimumSize);
  layout->addLayout(form);
  auto* away = new QHBoxLayout;
  away->addWidget(HideAway, 1);
  away->addWidget(StepsShown);
  layout->addLayout(away);
  layout->addLayout(pieces);
  layout->addLayout(measure);
  layout->addWidget(steps);
  layout->addWidget(Words, 1);
  layout->addWidget(buttons);
  ShiftValue->setText(Translated(TWords::CutShiftValue).arg(QString::fromStdString(CutShiftDigits(0))));
  ApartValue->setText(Translated(TWords::CutShiftValue).arg(QString::fromStdString(CutApartDigits(0))));
}

TCutChoice TCutDialog::Typed() const {
  TCutChoice choice;
  for (std::size_t k = 0; k < Points.size(); ++k) choice.Points[k] = Points[k]->text().toStdString();
  choice.ShiftTenths = Shift->value();
  choice.Away = HideAway->isChecked() ? TCutAway::Hidden : TCutAway::Dotted;
  choice.Pieces = CutPiecesListed[static_cast<std::size_t>(std::max(0, Pieces->currentIndex()))];
  choice.ApartTenths = Apart->value();
  choice.ApartRun = ApartRun->isChecked();
  if (FCornerChosen && Corner->currentText().size() == 1) choice.Corner = Corner->currentText().toLatin1().front();
  choice.Face = std::max(0, Face->currentIndex());
  return choice;
}

void TCutDialog::ListIn(QComboBox& Box, const std::vector<std::string>& Names) {
  QStringList names;
  for (const std::string& name : Names) names.append(QString::fromStdString(name));
  QStringList listed;
  for (int k = 0; k < Box.count(); ++k) listed.append(Box.itemText(k));
  if (listed == names) return;
  const QSignalBlocker quiet(&Box);
  Box.clear();
  Box.addItems(names);
}

void TCutDialog::Fill(const TCutChoice& Choice) {
  const QSignalBlocker quietShift(Shift), quietAway(HideAway), quietPieces(Pieces), quietApart(Apart),
      quietRun(ApartRun);
  for (std::size_t k = 0; k < Points.size(); ++k) Points[k]->setText(QString::fromStdString(Choice.Points[k]));
  Shift->setValue(Choice.ShiftTenths);
  HideAway->setChecked(Choice.Away == TCutAway::Hidden);
  for (std::size_t k = 0; k < CutPiecesListed.size(); ++k)
    if (CutPiecesListed[k] == Choice.Pieces) Pieces->setCurrentIndex(static_cast<int>(k));
  Apart->setValue(Choice.ApartTenths);
  ApartRun->setChecked(Choice.ApartRun);
}

void TCutDialog::Apply() {
  const TCutChoice choice = Typed();
  ShiftValue->setText(Translated(TWords::CutShiftValue).arg(QString::fromStdString(CutShiftDigits(choice.ShiftTenths))));
  ApartValue->setText(Translated(TWords::CutShiftValue).arg(QString::fromStdString(CutApartDigits(choice.ApartTenths))));
  const TCutOutcome outcome = ApplyCutChoice(FViewer, choice, LanguageInForce() == TLanguage::English);
  FFacts = QString::fromStdString(outcome.Words);
  Words->setText(FFacts);
  // A corner the solid has not (another solid's) is the default again.
  if (choice.Corner != 0 && outcome.Corner != choice.Corner) FCornerChosen = false;
  ListIn(*Corner, CutCornerNames(FViewer.View.SolidNo));
  ListIn(*Face, CutFaceNames(FViewer.View.SolidNo));
  {
    const QSignalBlocker quietCorner(Corner), quietFace(Face);
    if (outcome.Corner != 0) Corner->setCurrentText(QString(QChar(outcome.Corner)));
    Face->setCurrentIndex(outcome.Face);
  }
  const bool measured = !outcome.CornerWords.empty();
  Corner->setEnabled(measured);
  Face->setEnabled(measured);
  CornerWords->setText(QString::fromStdString(outcome.CornerWords));
  FaceWords->setText(QString::fromStdString(outcome.FaceWords));
  ShowSteps();
  // A window takes no height for its width by itself: the words say theirs.
  Words->setMinimumHeight(Words->heightForWidth(std::max(Words->width(), Words->minimumWidth())));
}

void TCutDialog::ShowSteps() {
  const TStepsShown shown = StepsShownOf(FViewer, LanguageInForce() == TLanguage::English);
  StepFirst->setEnabled(shown.Possible && (shown.Shown > 0 || shown.Guess));
  StepBack->setEnabled(shown.Possible && shown.Shown > 0 && !shown.Guess);
  StepNext->setEnabled(shown.Possible && shown.Shown < shown.Count && !shown.Guess);
  Answer->setEnabled(shown.Possible && (shown.Guess || shown.Shown < shown.Count));
  {
    const QSignalBlocker quiet(Guess);
    Guess->setEnabled(shown.Possible);
    Guess->setChecked(shown.Guess);
  }
  StepWords->setText(QString::fromStdString(shown.Words));
  // A cut shown at a step (from a link) shows its steps.
  const bool stepping = shown.Possible && (shown.Guess || shown.Shown < shown.Count);
  StepsShown->setEnabled(shown.Possible || StepsShown->isChecked());
  if (stepping && !StepsShown->isChecked()) {
    const QSignalBlocker quiet(StepsShown);
    StepsShown->setChecked(true);
    FSteps->setVisible(true);
  }
  // The guess keeps the section's facts hidden too, until the answer.
  Words->setText(shown.Guess ? QString() : FFacts);
}

bool TCutDialog::SaveStepsTo(const QString& Path) {
  return RunGuarded([&] {
    const std::string name = FileSystemName(Path);
    const std::optional<TNetFormat> format = NetFormatOfName(name);
    if (!format || *format == TNetFormat::Png) throw std::runtime_error(Translated(TWords::CutStepsSuffix).toStdString());
    const bool english = LanguageInForce() == TLanguage::English;
    const TSectionSteps steps = StepsForSheet(FViewer, english);
    const int solid = FViewer.View.SolidNo;
    WritePaintedSheet([&](TSheetPainter& Painter) { PaintStepsSheet(Painter, solid, steps, english); },
                      StepsSheetWidthMm, StepsSheetHeightMm, name, *format, 300);
  });
}

void TCutDialog::TakePicked(const std::string& Point) {
  if (Point.empty()) return;
  Points[static_cast<std::size_t>(FCurrent)]->setText(QString::fromStdString(Point));
  FCurrent = (FCurrent + 1) % static_cast<int>(Points.size());
  Points[static_cast<std::size_t>(FCurrent)]->setFocus();
  Apply();
}

bool TCutDialog::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::FocusIn)
    for (std::size_t k = 0; k < Points.size(); ++k)
      if (Watched == Points[k]) FCurrent = static_cast<int>(k);
  return QDialog::eventFilter(Watched, Event);
}

void TCutDialog::End() { FViewer.ChangeTasks([](TTaskState& t) { t.Cut.reset(); }); }
