#include "FloatFormat.h"

#include <QLocale>
#include <charconv>

QString FloatToStrFixed(double Value, int Digits) {
  // to_chars ignores the C locale, so the only separator is the one put here.
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, Value, std::chars_format::fixed, Digits);
  QString s = QString::fromLatin1(text, static_cast<qsizetype>(result.ptr - text));
  s.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
  return s;
}
