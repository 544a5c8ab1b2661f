// Text from the command line or the file system made safe for a one-line
// message: names may hold any bytes but the message must stay one readable line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Whether text is well-formed UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(const std::string& text);

// The characters of a value a message shows; a longer one is cut there and
// ends in "…".
inline constexpr std::size_t MessageValueLength = 60;

// text in single quotes; control characters, backslashes and bytes that are
// not UTF-8 are shown as \xNN (a backslash as \\), a quote as \', the
// characters that steer direction or are not seen (U+202E, U+FEFF, …) as
// \uXXXX, so the result is one line of printable UTF-8 that reads as the
// text is; at most MessageValueLength characters of it.
std::string QuotedForMessage(const std::string& text);

// The same in the quotes of the message's language: 「text」 in Japanese (a
// 」 inside as \u300d), else as QuotedForMessage quotes it.
std::string QuotedForMessage(const std::string& text, bool English);
// text as those show it, for a message whose own words put the quotes
// around it ('%1', 「%1」): a quote of either kind inside escaped.
std::string ShownForMessage(const std::string& text);
