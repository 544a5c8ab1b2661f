#include "PathDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "HandlerGuard.h"
#include "Language.h"
#include "PathUnfolded.h"
#include "QtSheetPainter.h"
#include "Viewer.h"
#include "Words.h"

TPathDialog::TPathDialog(QWidget& Window, TViewer& Viewer) : TTaskDialog(Window), FViewer(Viewer) {
  setObjectName(QStringLiteral("Path"));
  setWindowTitle(Translated(TWords::PathTitle));
  auto* form = new QFormLayout;
  for (std::size_t k = 0; k < Points.size(); ++k) {
    Points[k] = new QLineEdit(this);
    Points[k]->setToolTip(Translated(TWords::PathPointHint));
    form->addRow(Translated(k == 0 ? TWords::PathFrom : TWords::PathTo), Points[k]);
    connect(Points[k], &QLineEdit::textEdited, this, [this] { RunGuarded([this] { Apply(); }); });
  }
  Shortest = new QRadioButton(Translated(TWords::PathShortest), this);
  OverFaces = new QRadioButton(Translated(TWords::PathOverFaces), this);
  Shortest->setChecked(true);
  auto* how = new QHBoxLayout;
  how->addWidget(Shortest);
  how->addWidget(OverFaces);
  how->addStretch(1);
  form->addRow(how);
  Faces = new QLineEdit(this);
  Faces->setToolTip(Translated(TWords::PathFacesHint));
  Faces->setPlaceholderText(QStringLiteral("ABCD,BCGF"));
  Faces->setEnabled(false);
  form->addRow(Translated(TWords::PathFaces), Faces);
  connect(Faces, &QLineEdit::textEdited, this, [this] { RunGuarded([this] { Apply(); }); });
  connect(OverFaces, &QRadioButton::toggled, this, [this](bool On) {
    Faces->setEnabled(On);
    RunGuarded([this] { Apply(); });
  });
  Words = new QLabel(this);
  Words->setTextFormat(Qt::PlainText);
  Words->setWordWrap(true);
  Words->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Words->setMinimumWidth(320);
  Unfolded = new QLabel(this);
  Unfolded->setAccessibleName(Translated(TWords::PathUnfolded));
  Unfolded->setAlignment(Qt::AlignCenter);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  // As tall as the words need, whatever they grow to.
  layout->setSizeConstraint(QLayout::SetMinimumSize);
  layout->addLayout(form);
  layout->addWidget(Words, 1);
  layout->addWidget(Unfolded);
  layout->addWidget(buttons);
}

TPathChoice TPathDialog::Typed() const {
  TPathChoice choice;
  for (std::size_t k = 0; k < Points.size(); ++k) choice.Points[k] = Points[k]->text().toStdString();
  choice.Shortest = Shortest->isChecked();
  choice.Faces = Faces->text().toStdString();
  return choice;
}

void TPathDialog::Fill(const TPathChoice& Choice) {
  const QSignalBlocker quietShortest(Shortest), quietOver(OverFaces);
  for (std::size_t k = 0; k < Points.size(); ++k) Points[k]->setText(QString::fromStdString(Choice.Points[k]));
  (Choice.Shortest ? Shortest : OverFaces)->setChecked(true);
  Faces->setText(QString::fromStdString(Choice.Faces));
  Faces->setEnabled(!Choice.Shortest);
}

void TPathDialog::Apply() {
  const TPathOutcome outcome = ApplyPathChoice(FViewer, Typed(), LanguageInForce() == TLanguage::English);
  Words->setText(QString::fromStdString(outcome.Words));
  // The drawing at the screen's own pixels, as wide as the words.
  Unfolded->setVisible(outcome.Path.has_value());
  if (outcome.Path) {
    const TPathUnfolded drawing =
        LayOutPathUnfolded(outcome.Worked, outcome.Names, PathUnfoldedWidthMm, PathUnfoldedHeightMm);
    const double ratio = devicePixelRatioF(), scale = Words->minimumWidth() / PathUnfoldedWidthMm;
    QPixmap picture(QSize(static_cast<int>(PathUnfoldedWidthMm * scale * ratio), static_cast<int>(PathUnfoldedHeightMm * scale * ratio)));
    picture.setDevicePixelRatio(ratio);
    {
      QPainter painter(&picture);
      TQtSheetPainter sheet(painter, scale);
      DrawPathUnfolded(drawing, sheet);
    }
    Unfolded->setPixmap(picture);
  }
  // A window takes no height for its width by itself: the words say theirs.
  Words->setMinimumHeight(Words->heightForWidth(std::max(Words->width(), Words->minimumWidth())));
}

void TPathDialog::End() { FViewer.ChangeTasks([](TTaskState& t) { t.Path.reset(); }); }
