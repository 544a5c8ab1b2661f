#include "MessageText.h"

namespace {

// The length of the well-formed UTF-8 sequence at s[i], or 0 if there is none.
std::size_t Utf8SequenceAt(const std::string& s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = byte(i);
  std::size_t n = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (b < 0x80) return 1;
  if (b >= 0xC2 && b <= 0xDF) n = 2;
  else if (b >= 0xE0 && b <= 0xEF) {
    n = 3;
    if (b == 0xE0) lo = 0xA0;
    if (b == 0xED) hi = 0x9F;  // no UTF-16 surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4;
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
  for (std::size_t k = 2; k < n; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return n;
}

// The code point of the UTF-8 sequence of n bytes at s[i].
char32_t CodePointAt(const std::string& s, std::size_t i, std::size_t n) {
  const auto byte = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k])); };
  if (n == 1) return byte(0);
  char32_t c = byte(0) & (0x7Fu >> n);
  for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (byte(k) & 0x3F);
  return c;
}

// Characters that are not seen but steer the text around them: the marks
// and overrides of direction, the invisible joiners and spaces, the byte
// order mark, and the line and paragraph separators.
bool IsInvisibleFormat(char32_t c) {
  return c == 0x00AD || c == 0x061C || c == 0x180E || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB);
}

}  // namespace

bool IsUtf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = Utf8SequenceAt(text, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

namespace {

// The characters of text shown as the messages show them, each of the quote
// marks Escaped (a ' as \', a 」 as \u300d) so that the quotes around it
// stay its ends.
std::string Shown(const std::string& text, std::string_view Escaped) {
  static const char Hex[] = "0123456789ABCDEF";
  static const char Lower[] = "0123456789abcdef";
  const auto number = [](char32_t c) {
    return std::string{'\\', 'u', Lower[(c >> 12) & 15], Lower[(c >> 8) & 15], Lower[(c >> 4) & 15], Lower[c & 15]};
  };
  std::string out;
  std::size_t shown = 0;
  for (std::size_t i = 0; i < text.size(); ++shown) {
    // A value pasted long stays a line: its beginning tells which it is.
    if (shown == MessageValueLength) return out + "…";
    const auto b = static_cast<unsigned char>(text[i]);
    const std::size_t n = Utf8SequenceAt(text, i);
    // C1 controls (U+0080 to U+009F) are UTF-8 but steer terminals too.
    const bool c1 = n == 2 && b == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
    if (n == 0 || b < 0x20 || b == 0x7F || b == '\\' || c1) {
      out += b == '\\' ? std::string("\\\\") : std::string{'\\', 'x', Hex[b >> 4], Hex[b & 15]};
      ++i;
    } else if (b == '\'' && Escaped.find('\'') != std::string_view::npos) {
      out += "\\'";
      ++i;
    } else if (const char32_t c = CodePointAt(text, i, n); IsInvisibleFormat(c)) {
      out += number(c);
      i += n;
    } else if (c == U'」' && Escaped.find("」") != std::string_view::npos) {
      out += number(c);
      i += n;
    } else {
      out.append(text, i, n);
      i += n;
    }
  }
  return out;
}

}  // namespace

std::string QuotedForMessage(const std::string& text) { return "'" + Shown(text, "'") + "'"; }

std::string QuotedForMessage(const std::string& text, bool English) {
  return English ? QuotedForMessage(text) : "「" + Shown(text, "」") + "」";
}

std::string ShownForMessage(const std::string& text) { return Shown(text, "'」"); }
