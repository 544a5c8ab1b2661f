#include "RadioGroup.h"

#include <QButtonGroup>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <qdrawutil.h>

#include "FittedFont.h"
#include "RunErrors.h"

TRadioGroup::TRadioGroup(const QStringList& Items, int Columns, QWidget* Parent)
    : QWidget(Parent), FGroup(new QButtonGroup(this)), FColumns(Columns < 1 ? 1 : Columns) {
  FGroup->setExclusive(true);
  for (int i = 0; i < Items.size(); ++i) {
    auto* button = new QRadioButton(Items[i], this);
    FGroup->addButton(button, i);
    FButtons.push_back(button);
  }
  connect(FGroup, &QButtonGroup::idToggled, this, &TRadioGroup::ButtonToggled);
  UpdateTabStop();
}

QRadioButton* TRadioGroup::Button(int Index) const {
  return FButtons[static_cast<std::size_t>(RangeChecked(Index, 0, Count() - 1))];
}

void TRadioGroup::SetItemIndex(int Index) {
  FSettingFromCode = true;
  if (Index >= 0 && Index < Count()) {
    FButtons[static_cast<std::size_t>(Index)]->setChecked(true);
  } else if (FItemIndex >= 0) {
    // An exclusive group will not let its last checked button go.
    FGroup->setExclusive(false);
    FButtons[static_cast<std::size_t>(FItemIndex)]->setChecked(false);
    FGroup->setExclusive(true);
    Index = -1;
  }
  FSettingFromCode = false;
  FItemIndex = Index;
  UpdateTabStop();
}

void TRadioGroup::ButtonToggled(int Index, bool Checked) {
  if (!Checked || FSettingFromCode || Index == FItemIndex) return;
  FItemIndex = Index;
  UpdateTabStop();
  emit Click();
}

void TRadioGroup::UpdateTabStop() {
  // Tab reaches the selected item (the first one while none is selected);
  // the arrow keys move between the items.
  const int stop = FItemIndex >= 0 ? FItemIndex : 0;
  for (int i = 0; i < Count(); ++i)
    FButtons[static_cast<std::size_t>(i)]->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

int TRadioGroup::FrameTop() const { return fontMetrics().height() / 2; }

void TRadioGroup::ArrangeButtons() {
  if (FButtons.empty()) return;
  const int rows = (Count() + FColumns - 1) / FColumns;
  // Items share the space inside the frame evenly, each centred in its cell.
  const int top = FrameTop() + 3;
  const int innerHeight = height() - top - 3;
  const int cellHeight = innerHeight / rows;
  const int cellWidth = (width() - 10) / FColumns;
  const int spare = innerHeight - cellHeight * rows;
  for (int i = 0; i < Count(); ++i) {
    const int column = i / rows;
    const int row = i % rows;
    QRadioButton* button = FButtons[static_cast<std::size_t>(i)];
    button->setGeometry(8 + column * cellWidth, top + spare / 2 + row * cellHeight, cellWidth, cellHeight);
    FitCaption(button);
  }
}

void TRadioGroup::FitCaption(QRadioButton* Button) {
  // The room right of the box, less a few pixels before the next item or
  // the frame, so that no caption touches either.
  QStyleOptionButton option;
  option.initFrom(Button);
  option.text = Button->text();
  const int room = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, Button).width() - 6;
  const QFont caption = FittedFont(font(), Button->text(), room);
  if (caption != Button->font()) Button->setFont(caption);
}

void TRadioGroup::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  ArrangeButtons();
}

void TRadioGroup::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // An etched frame: a sunken line with a light line inside.
  const QRect frame(0, FrameTop(), width(), height() - FrameTop());
  qDrawShadeRect(&painter, frame, palette(), true, 1, 0, nullptr);
}
