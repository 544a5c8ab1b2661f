// The language of the window's captions, menus and messages: Japanese as
// designed, or English through Qt's translation of them (translations/).
#pragma once

#include <optional>

class QString;

enum class TLanguage { Japanese, English };

// A language by its code, "ja" or "en" (any case).
std::optional<TLanguage> LanguageOfCode(const QString& Code);

// Puts the language in force for every text made from now on (a
// QApplication must exist). False when its translation could not be loaded.
bool UseLanguage(TLanguage Language);

// A caption, menu text or message, written in Japanese in the code, in the
// language in force.
QString Tr(const char* Japanese);
