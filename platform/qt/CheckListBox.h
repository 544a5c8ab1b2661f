// A check-list box: one column of items of a fixed height, each with a check
// mark; flat, borderless, in the button-face colour and not a tab stop.
// ClickCheck comes whenever the user toggles a mark, by mouse or keyboard,
// after the mark has changed. A click anywhere on an item, its box included,
// makes it the current item, so that Space then toggles that item.
#pragma once

#include <QListWidget>
#include <QStringList>

class TCheckListBox : public QListWidget {
  Q_OBJECT

public:
  static constexpr int ItemHeight = 20;

  TCheckListBox(const QStringList& Items, QWidget* Parent);

  int Count() const { return count(); }
  bool Checked(int Index) const;
  // Sets a mark from code; raises no ClickCheck.
  void SetChecked(int Index, bool Checked);

signals:
  void ClickCheck();

protected:
  void mousePressEvent(QMouseEvent* Event) override;

private:
  void ItemChanged(QListWidgetItem* Item);
  QListWidgetItem* CheckedItem(int Index) const;

  bool FSettingFromCode = false;
};
