// A caption's font made to fit its room: a caption too wide (a
// translation's) is set a pixel tighter a letter, and then, while it still
// does not fit, a pixel smaller (to 9 pixels at the least); one that fits
// keeps the font as it is.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>

inline QFont FittedFont(QFont Font, const QString& Caption, int Room) {
  const auto fits = [&] { return QFontMetrics(Font).horizontalAdvance(Caption) <= Room; };
  if (fits()) return Font;
  Font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
  while (!fits() && Font.pixelSize() > 9) Font.setPixelSize(Font.pixelSize() - 1);
  return Font;
}
