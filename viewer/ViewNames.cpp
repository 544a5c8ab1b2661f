#include "ViewNames.h"

namespace {

constexpr TViewName Solids[] = {{"tetrahedron", 1}, {"cube", 2}, {"octahedron", 3}, {"dodecahedron", 4},
                                {"icosahedron", 5}, {"4", 1},    {"6", 2},          {"8", 3},
                                {"12", 4},          {"20", 5}};
constexpr TViewName Outlines[] = {{"regular", 0}, {"truncated", 1}, {"midpoint", 2}};
// Magenta is also purple, as the English window names it; a name written
// out is the first of its value.
constexpr TViewName Colors[] = {{"red", 1},     {"green", 2},  {"yellow", 3}, {"blue", 4},
                                {"magenta", 5}, {"purple", 5}, {"cyan", 6}};
constexpr TViewName Fills[] = {{"none", 0}, {"diagcross", 1}, {"cross", 2}};

}  // namespace

std::span<const TViewName> SolidNames() { return Solids; }
std::span<const TViewName> OutlineNames() { return Outlines; }
std::span<const TViewName> ColorNames() { return Colors; }
std::span<const TViewName> FillNames() { return Fills; }

// Only the name asked for is lowered, and only A to Z, so a table's names must be in lower case to
// be found. "Cube" gives 2; an unknown or empty name gives no value.
std::optional<int> ValueOfName(std::span<const TViewName> Names, std::string_view Name) {
  std::string lowered(Name);
  for (char& c : lowered)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  for (const TViewName& n : Names)
    if (lowered == n.Name) return n.Value;
  return std::nullopt;
}

std::string NameList(std::span<const TViewName> Names) {
  std::string list;
  for (const TViewName& n : Names) list += (list.empty() ? "" : ", ") + std::string(n.Name);
  return list;
}

// The parts are views into Text and copy nothing, so the characters behind Text must outlive them.
std::vector<std::string_view> SplitAt(std::string_view Text, char Separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // Runs one past the last character so that the end closes the last part. For "a,,b" parts are
  // cut at 1, 2 and 4: "a", "" and "b".
  for (std::size_t i = 0; i <= Text.size(); ++i)
    if (i == Text.size() || Text[i] == Separator) {
      parts.push_back(Text.substr(start, i - start));
      start = i + 1;
    }
  return parts;
}
