// The language of the window's captions, menus and messages: Japanese as
// designed, or English through Qt's translation of them (translations/).
#pragma once

#include <QCoreApplication>
#include <optional>

enum class TLanguage { Japanese, English };

// A language by its code, "ja" or "en" (any case).
std::optional<TLanguage> LanguageOfCode(const QString& Code);

// Puts the language in force for every text made from now on, Qt's own
// (its dialogs and buttons) included, as far as Qt's translations are
// installed (a QApplication must exist). False when the program's English
// texts could not be loaded.
bool UseLanguage(TLanguage Language);

// The language in force (Japanese until UseLanguage says otherwise).
TLanguage LanguageInForce();

// Whether Qt's own texts are Japanese, after UseLanguage(Japanese): false
// when Qt's Japanese translations are not installed.
bool QtSpeaksJapanese();

// The captions, menu texts and messages, written in Japanese in the code:
// TTexts::tr gives one in the language in force. Every text is in the one
// context "Vorn", where lupdate finds them (make lupdate).
struct TTexts {
  Q_DECLARE_TR_FUNCTIONS(Vorn)
};

// A text of the headless core's tables (Texts.h), in the language in force.
QString Translated(const char* Text);
