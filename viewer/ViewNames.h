// The names a view's settings go by outside the program, once for all that
// name them: vorn-render's and vorn's options, and the page's address.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TViewName {
  const char* Name;
  int Value;
};

// Solids 1..5: tetrahedron … icosahedron, or 4, 6, 8, 12, 20.
std::span<const TViewName> SolidNames();
// Outline modes 0..2 (their bits in TShapeModes): regular, truncated, midpoint.
std::span<const TViewName> OutlineNames();
// Colours 1..6: red, green, yellow, blue, magenta (or purple), cyan.
std::span<const TViewName> ColorNames();
// Fills 0..2: none, diagcross, cross.
std::span<const TViewName> FillNames();

// The value of a name in a table, in any case.
std::optional<int> ValueOfName(std::span<const TViewName> Names, std::string_view Name);
// A table's names, comma-separated, for a message.
std::string NameList(std::span<const TViewName> Names);
// The parts of a list between its separators ("a,,b" has three; "" one).
std::vector<std::string_view> SplitAt(std::string_view Text, char Separator);
