// Text from the command line or the file system made safe for a one-line
// message: names may hold any bytes but the message must stay one readable line.
#pragma once

#include <string>

// Whether text is well-formed UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(const std::string& text);

// text in single quotes; control characters, backslashes and bytes that are
// not UTF-8 are shown as \xNN (a backslash as \\), so the result is one line
// of printable UTF-8.
std::string QuotedForMessage(const std::string& text);
