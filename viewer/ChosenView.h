// A view chosen from outside the window: by the page's address
// (?solid=icosahedron&color=yellow&stopped) or by vorn's command line
// (--solid icosahedron --color yellow). Held as the panel's controls would
// show it, so that a front end sets its controls and lets their handlers do
// the rest, as if the user had chosen it there. Each setting is its own:
// what is not given stays as the window starts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TChosenView {
  std::optional<int> Solid{};                  // RdoMensuu's item: 0 tetrahedron … 4 icosahedron
  std::optional<std::uint8_t> Outlines{};      // ClbKatachi's marks, bit i item i, one at least
  std::optional<int> Color{};                  // RdoColor's item: 0 red … 5 cyan
  std::optional<int> Fill{};                   // RdoPaint's item: 0 none, 1 diagcross, 2 cross
  std::optional<bool> Perspective{};           // RdoTouei's item 1 rather than 0
  std::optional<std::array<int, 3>> LookAt{};  // UpdObjectX, Y and Z: hundredths, -100..100
  std::optional<bool> Axes{};                  // ChkAxis
  std::optional<int> Speed{};                  // BarSpeed's position: the timer's interval, ms
  std::optional<bool> Stopped{};               // as after 停止

  bool IsEmpty() const;
  friend bool operator==(const TChosenView&, const TChosenView&) = default;
};

// The settings' names, as vorn-render's options and the address call them:
// solid, outline, color, fill, perspective, look-at, axes, speed, stopped.
// Sets the one named from its value text ("" for a flag given bare);
// returns what was expected when the value is not one, and changes nothing
// then. An unknown name is an error too.
std::string ChooseSetting(TChosenView& View, std::string_view Name, std::string_view Value);

// The view an address's query asks for ("?a=b&c" or without the "?"),
// its parts percent-decoded; a part that is unknown or has a bad value is
// left out alone, and "lang" belongs to the page, not to the view.
TChosenView ViewOfLink(std::string_view Query);
// The query that brings the view back: its settings in a fixed order, those
// at the window's start values left out (the start view's query is empty),
// without the "?".
std::string LinkOfView(const TChosenView& View);
// The view the controls show, as a whole: every setting given.
TChosenView StartChosenView();
