// Keeps child controls at the sides of an area: top and bottom ones keep
// their height and span the width, left and right ones keep their width and
// span the height left over, and a client one takes what remains.
#pragma once

#include <QRect>
#include <vector>

class QWidget;

enum class TAlign { Top, Bottom, Left, Right, Client };

class TAligner {
public:
  // Controls of one side are stacked in the order they were added.
  void Add(QWidget* Control, TAlign Align);
  void Arrange(QRect Area) const;

private:
  struct TAligned {
    QWidget* Control;
    TAlign Align;
  };
  std::vector<TAligned> FControls;
};
