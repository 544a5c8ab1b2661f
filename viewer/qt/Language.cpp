/*
 * Switches the program's texts between Japanese and English by installing and removing Qt
 * translators. The source texts are Japanese, so Japanese needs no translator for the program's
 * own words, while English needows one; for Qt's own texts it is the other way round. UseLanguage
 * loads each translator when it is first needed and keeps it in a global, so a later switch only
 * installs or removes it.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace {

QTranslator* GEnglish = nullptr;     // the program's English texts
QTranslator* GQtJapanese = nullptr;  // Qt's own texts (dialogs, buttons) in Japanese
// Set after a failed load, so that a later return to Japanese doesn't search for the file again.
bool GQtJapaneseMissing = false;
TLanguage GInForce = TLanguage::Japanese;

// Qt's Japanese texts from where Qt keeps its translations (Debian's
// qt6-translations-l10n); null when they are not installed.
QTranslator* LoadQtJapanese() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return translator;
  delete translator;
  return nullptr;
}

}  // namespace

std::optional<TLanguage> LanguageOfCode(const QString& Code) {
  // The whole code must match: "JA" is taken, "ja_JP" is not.
  if (Code.compare(QLatin1String("ja"), Qt::CaseInsensitive) == 0) return TLanguage::Japanese;
  if (Code.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0) return TLanguage::English;
  return std::nullopt;
}

bool UseLanguage(TLanguage Language) {
  if (Language == TLanguage::Japanese) {
    GInForce = TLanguage::Japanese;
    if (GEnglish != nullptr) QCoreApplication::removeTranslator(GEnglish);
    if (GQtJapanese == nullptr && !GQtJapaneseMissing) {
      GQtJapanese = LoadQtJapanese();
      GQtJapaneseMissing = GQtJapanese == nullptr;
    }
    if (GQtJapanese != nullptr) QCoreApplication::installTranslator(GQtJapanese);
    return true;
  }
  if (GEnglish == nullptr) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral(":/i18n/vorn_en.qm"))) {
      delete translator;
      // GEnglish is still null and nothing has been switched, so the former language stays in
      // force and a later call tries the load again.
      return false;
    }
    GEnglish = translator;
  }
  // Qt's own texts are English as they stand.
  if (GQtJapanese != nullptr) QCoreApplication::removeTranslator(GQtJapanese);
  GInForce = TLanguage::English;
  return QCoreApplication::installTranslator(GEnglish);
}

QString Translated(const char* Text) { return TTexts::tr(Text); }

TLanguage LanguageInForce() { return GInForce; }

// The pointer stays set after a switch to English, so the answer has meaning only while Japanese
// is in force.
bool QtSpeaksJapanese() { return GQtJapanese != nullptr; }
