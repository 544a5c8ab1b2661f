// A radio group: a framed box of radio buttons in a given number of columns,
// filled column by column (top to bottom, then the next column). Once an item
// is selected one always is; Click comes only when the user picks another
// item, after ItemIndex has taken it. The group is one tab stop: its
// selected item.
#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

class QButtonGroup;
class QRadioButton;

class TRadioGroup : public QWidget {
  Q_OBJECT

public:
  TRadioGroup(const QStringList& Items, int Columns, QWidget* Parent);

  int Count() const { return static_cast<int>(FButtons.size()); }
  int Columns() const { return FColumns; }
  // The selected item, -1 for none.
  int ItemIndex() const { return FItemIndex; }
  // Selects an item from code; raises no Click.
  void SetItemIndex(int Index);
  QRadioButton* Button(int Index) const;

signals:
  void Click();

protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

private:
  void ArrangeButtons();
  // An item's caption a few pixels too wide for its cell (a translation's)
  // is set a pixel tighter a letter; captions that fit stay as they are.
  void FitCaption(QRadioButton* Button);
  void ButtonToggled(int Index, bool Checked);
  void UpdateTabStop();
  int FrameTop() const;

  std::vector<QRadioButton*> FButtons;
  QButtonGroup* FGroup;
  int FColumns;
  int FItemIndex = -1;
  bool FSettingFromCode = false;
};
