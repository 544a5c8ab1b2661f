#include "CheckListBox.h"

#include <QMouseEvent>

#include "RunErrors.h"

TCheckListBox::TCheckListBox(const QStringList& Items, QWidget* Parent) : QListWidget(Parent) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::ClickFocus);
  setUniformItemSizes(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The list shows the button face, like the panel around it.
  QPalette p = palette();
  p.setColor(QPalette::Base, p.color(QPalette::Button));
  setPalette(p);
  for (const QString& text : Items) {
    auto* item = new QListWidgetItem(text, this);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setSizeHint(QSize(0, ItemHeight));
  }
  connect(this, &QListWidget::itemChanged, this, &TCheckListBox::ItemChanged);
}

QListWidgetItem* TCheckListBox::CheckedItem(int Index) const { return item(RangeChecked(Index, 0, Count() - 1)); }

bool TCheckListBox::Checked(int Index) const { return CheckedItem(Index)->checkState() == Qt::Checked; }

void TCheckListBox::SetChecked(int Index, bool Checked) {
  QListWidgetItem* item = CheckedItem(Index);
  FSettingFromCode = true;
  item->setCheckState(Checked ? Qt::Checked : Qt::Unchecked);
  FSettingFromCode = false;
}

void TCheckListBox::ItemChanged(QListWidgetItem*) {
  // The items' texts never change, so a change the user made is a mark.
  if (!FSettingFromCode) emit ClickCheck();
}

void TCheckListBox::mousePressEvent(QMouseEvent* Event) {
  // A press on the box goes to the mark alone and would leave the current
  // item where it was.
  if (QListWidgetItem* under = itemAt(Event->position().toPoint()); under != nullptr) setCurrentItem(under);
  QListWidget::mousePressEvent(Event);
}
