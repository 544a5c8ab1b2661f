/*
 * Maps a code to a language and switches between Japanese, which needs no translator, and English,
 * whose translator is loaded once and reused.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

std::optional<TLanguage> LanguageOfCode(const QString& Code) {
  if (Code.compare(QLatin1String("ja"), Qt::CaseInsensitive) == 0) return TLanguage::Japanese;
  if (Code.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0) return TLanguage::English;
  return std::nullopt;
}

bool UseLanguage(TLanguage Language) {
  static QTranslator* english = nullptr;
  if (Language == TLanguage::Japanese) {
    if (english != nullptr) QCoreApplication::removeTranslator(english);
    return true;
  }
  if (english == nullptr) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    // On failure english stays null, so the language in force is unchanged and a later call loads
    // again.
    if (!translator->load(QStringLiteral(":/i18n/vorn_en.qm"))) {
      delete translator;
      return false;
    }
    english = translator;
  }
  return QCoreApplication::installTranslator(english);
}
