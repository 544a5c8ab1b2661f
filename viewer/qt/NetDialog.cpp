#include "NetDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "Language.h"
#include "Words.h"

TNetDialog::TNetDialog(QWidget& Window, int SolidNo, const TNetChoice& Start)
    : QDialog(&Window), FSolidNo(SolidNo), FLetters(Start.Page.Letters), FCut(Start.Page.Cut), FPath(Start.Page.Path), FNetNumber(Start.Page.NetNumber) {
  setObjectName(QStringLiteral("NetChoice"));
  setWindowTitle(Translated(TWords::NetTitle));
  Paper = new QComboBox(this);
  Paper->addItems({QStringLiteral("A4"), Translated(TWords::NetLetterPaper)});
  Paper->setCurrentIndex(Start.Page.Paper == TPaper::A4 ? 0 : 1);
  Largest = new QRadioButton(Translated(TWords::NetLargest), this);
  ByMm = new QRadioButton(Translated(TWords::NetEdgeMm), this);
  EdgeMm = new QDoubleSpinBox(this);
  EdgeMm->setRange(1, MaxNetEdgeMm);
  EdgeMm->setDecimals(1);
  EdgeMm->setSuffix(QStringLiteral(" mm"));
  EdgeMm->setValue(Start.Page.EdgeMm > 0 ? Start.Page.EdgeMm : 40);
  (Start.Page.EdgeMm > 0 ? ByMm : Largest)->setChecked(true);
  EdgeMm->setEnabled(ByMm->isChecked());
  connect(ByMm, &QRadioButton::toggled, EdgeMm, &QWidget::setEnabled);
  auto* edge = new QVBoxLayout;
  edge->addWidget(Largest);
  auto* mm = new QHBoxLayout;
  mm->addWidget(ByMm);
  mm->addWidget(EdgeMm);
  edge->addLayout(mm);
  GlueNumbers = new QCheckBox(Translated(TWords::NetGlueNumbers), this);
  GlueNumbers->setChecked(Start.Page.GlueNumbers);
  FaceMark = new QCheckBox(Translated(TWords::NetFaceMark), this);
  FaceMark->setChecked(Start.Page.FaceMark);
  Copies = new QSpinBox(this);
  Copies->setRange(1, MaxNetCopies);
  Copies->setValue(Start.Copies);
  AllSolids = new QCheckBox(Translated(TWords::NetAllSolids), this);
  AllSolids->setChecked(Start.AllSolids);
  Problem = new QLabel(this);
  Problem->setTextFormat(Qt::PlainText);
  Problem->setWordWrap(true);
  auto* form = new QFormLayout;
  form->addRow(Translated(TWords::NetPaper), Paper);
  form->addRow(Translated(TWords::NetEdge), edge);
  form->addRow(Translated(TWords::NetCopies), Copies);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(GlueNumbers);
  layout->addWidget(FaceMark);
  layout->addWidget(AllSolids);
  layout->addWidget(Problem);
  layout->addWidget(buttons);
}

TNetChoice TNetDialog::Choice() const {
  TNetChoice choice;
  choice.Page.Paper = Paper->currentIndex() == 0 ? TPaper::A4 : TPaper::Letter;
  choice.Page.EdgeMm = ByMm->isChecked() ? EdgeMm->value() : 0;
  choice.Page.Letters = FLetters;
  choice.Page.Cut = FCut;
  choice.Page.Path = FPath;
  choice.Page.NetNumber = FNetNumber;
  choice.Page.GlueNumbers = GlueNumbers->isChecked();
  choice.Page.FaceMark = FaceMark->isChecked();
  choice.Copies = Copies->value();
  choice.AllSolids = AllSolids->isChecked();
  return choice;
}

void TNetDialog::accept() {
  const QString problem =
      QString::fromStdString(NetChoiceProblem(FSolidNo, Choice(), LanguageInForce() == TLanguage::English));
  Problem->setText(problem);
  if (problem.isEmpty()) QDialog::accept();
}
