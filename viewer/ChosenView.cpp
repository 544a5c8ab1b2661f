/*
 * Turns named settings with text values into a TChosenView, and such a view back into a query.
 * ViewOfLink cuts and decodes a query and hands each part to ChooseSetting, which checks the text
 * with the small parsers above it and fills one field. LinkOfView goes the other way and writes
 * just the fields that differ from StartChosenView. The numeric ranges and nearly all the start
 * values are read from the panel's controls, and no state is kept between calls.
 */
#include "ChosenView.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <vector>

#include "PanelForm.h"
#include "ViewNames.h"
#include "ViewSettings.h"

namespace {

// A decimal as vorn-render takes it ("-0.25", "+1", ".5", "25e-2"),
// rounded to the point's hundredths; nothing when it is not one or lies far
// out of any range.
std::optional<int> Hundredths(std::string_view Text) {
  bool negative = false;
  if (!Text.empty() && (Text[0] == '-' || Text[0] == '+')) {
    negative = Text[0] == '-';
    Text.remove_prefix(1);
  }
  // The exponent is read and cut off first, so that the loop over the digits sees only the
  // mantissa. "25e-2" leaves "25" and an exponent of -2.
  const std::size_t e = Text.find_first_of("eE");
  int exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view power = Text.substr(e + 1);
    const bool down = !power.empty() && power[0] == '-';
    if (!power.empty() && (power[0] == '-' || power[0] == '+')) power.remove_prefix(1);
    if (power.empty()) return std::nullopt;
    for (char c : power) {
      if (c < '0' || c > '9') return std::nullopt;
      // Capped at 1000, so that a long run of exponent digits can't overflow the int, and the
      // scaling loops below stay short.
      exponent = std::min(exponent * 10 + (c - '0'), 1000);
    }
    if (down) exponent = -exponent;
    Text = Text.substr(0, e);
  }
  double value = 0, scale = 1;
  bool digits = false, point = false;
  for (char c : Text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      digits = true;
      if (point) {
        scale /= 10;
        value += (c - '0') * scale;
      } else {
        value = value * 10 + (c - '0');
      }
      // Stops a very long number before the double becomes infinite.
      if (value > 1e300) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  // Gives up as soon as the value passes a million. Zero is left out of both loops, as no exponent
  // changes it.
  for (; exponent > 0 && value != 0; --exponent)
    if ((value *= 10) > 1e6) return std::nullopt;
  for (; exponent < 0 && value != 0; ++exponent) value /= 10;
  if (value > 1e6) return std::nullopt;
  // The limit of 1e6 keeps this product within an int. The sign is put on after rounding, so
  // halves go away from zero on both sides; "25e-2" is 0.25 here, then 25.5, cut to 25.
  const int rounded = static_cast<int>(value * 100 + 0.5);
  return negative ? -rounded : rounded;
}

// Digits only, with no sign, point or space. At most nine of them, since 999999999 still fits in
// an int and ten digits might not.
std::optional<int> Whole(std::string_view Text) {
  if (Text.empty() || Text.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : Text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// A flag: given bare or as 1, on, yes, true; or turned off by 0, off, no, false.
std::optional<bool> Flag(std::string_view Text) {
  for (const char* on : {"", "1", "on", "yes", "true"})
    if (Text == on) return true;
  for (const char* off : {"0", "off", "no", "false"})
    if (Text == off) return false;
  return std::nullopt;
}

// "%20", "+" and the rest of an address's escapes; nothing for a broken one.
std::optional<std::string> Decoded(std::string_view Text) {
  std::string out;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] == '+') {
      out += ' ';
    } else if (Text[i] != '%') {
      out += Text[i];
    } else {
      const auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
      };
      // Both hex digits must be there: "%2" at the end of the text is refused, while "%20" passes
      // and gives 2 * 16 + 0 = 32, a space.
      if (i + 2 >= Text.size()) return std::nullopt;
      const int high = hex(Text[i + 1]), low = hex(Text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      out += static_cast<char>(high * 16 + low);
      i += 2;
    }
  }
  return out;
}

// Hundredths as the fields write them, with no zeros past the last digit.
std::string Decimal(int Hundredths) {
  // The sign is written apart from the number, because -25 / 100 is 0 and would lose it.
  std::string out = Hundredths < 0 ? "-" : "";
  const int magnitude = std::abs(Hundredths);
  out += std::to_string(magnitude / 100);
  const int fraction = magnitude % 100;
  // 50 gives ".5", 5 gives ".05" and 25 gives ".25"; a whole number gets no point at all.
  if (fraction != 0) out += fraction % 10 == 0 ? "." + std::to_string(fraction / 10)
                                               : (fraction < 10 ? ".0" : ".") + std::to_string(fraction);
  return out;
}

const char* NameOf(std::span<const TViewName> Names, int Value) {
  for (const TViewName& n : Names)
    if (n.Value == Value) return n.Name;
  return "";
}

}  // namespace

// A setting given as 0 or false still counts as given; only a view with no field set is empty.
bool TChosenView::IsEmpty() const { return *this == TChosenView{}; }

// An empty result means success. Each branch checks its whole value before it writes to View, so a
// failure halfway through a list leaves the view as it was.
std::string ChooseSetting(TChosenView& View, std::string_view Name, std::string_view Value) {
  const std::string value(Value);
  if (Name == "solid") {
    const std::optional<int> solid = ValueOfName(SolidNames(), value);
    if (!solid) return "one of " + NameList(SolidNames());
    // The names count from 1 and the field from 0; LinkOfView adds the 1 back. Color is handled
    // the same way.
    View.Solid = *solid - 1;
  } else if (Name == "outline") {
    // Gathers one bit for each name: items 0 and 2 give 1 | 4 = 5. A name given twice sets the
    // same bit again.
    std::uint8_t marks = 0;
    for (std::string_view part : SplitAt(Value, ',')) {
      const std::optional<int> mode = ValueOfName(OutlineNames(), part);
      if (!mode) return "a comma-separated list of " + NameList(OutlineNames());
      marks = static_cast<std::uint8_t>(marks | (1u << *mode));
    }
    View.Outlines = marks;
  } else if (Name == "color") {
    const std::optional<int> color = ValueOfName(ColorNames(), value);
    if (!color) return "one of " + NameList(ColorNames());
    View.Color = *color - 1;
  } else if (Name == "fill") {
    const std::optional<int> fill = ValueOfName(FillNames(), value);
    if (!fill) return "one of " + NameList(FillNames());
    View.Fill = *fill;
  } else if (Name == "look-at") {
    // The X control's range serves for all three coordinates.
    const TControlForm& field = PanelControl("UpdObjectX");
    const std::vector<std::string_view> parts = SplitAt(Value, ',');
    std::array<int, 3> xyz{};
    bool good = parts.size() == 3;
    for (std::size_t i = 0; good && i < 3; ++i) {
      const std::optional<int> h = Hundredths(parts[i]);
      good = h && *h >= field.Min && *h <= field.Max;
      if (good) xyz[i] = *h;
    }
    if (!good) return "X,Y,Z each from -1.00 to 1.00";
    View.LookAt = xyz;
  } else if (Name == "speed") {
    const TControlForm& bar = PanelControl("BarSpeed");
    const std::optional<int> speed = Whole(Value);
    if (!speed || *speed < bar.Min || *speed > bar.Max)
      return "a whole number from " + std::to_string(bar.Min) + " to " + std::to_string(bar.Max);
    View.Speed = *speed;
  } else if (Name == "perspective" || Name == "axes" || Name == "stopped") {
    const std::optional<bool> on = Flag(Value);
    if (!on) return "no value, or one of 1, 0, on, off, yes, no, true, false";
    (Name == "perspective" ? View.Perspective : Name == "axes" ? View.Axes : View.Stopped) = *on;
  } else {
    return "a setting of the view";
  }
  return {};
}

TChosenView ViewOfLink(std::string_view Query) {
  if (!Query.empty() && Query[0] == '?') Query.remove_prefix(1);
  TChosenView view;
  for (std::string_view part : SplitAt(Query, '&')) {
    // Split at the first "=" before decoding, so an escaped "=" stays part of its name or value.
    const std::size_t equals = part.find('=');
    const std::optional<std::string> name = Decoded(part.substr(0, equals));
    // A part without "=" gets the empty value, which Flag reads as on.
    const std::optional<std::string> value =
        equals == std::string_view::npos ? std::string() : Decoded(part.substr(equals + 1));
    if (!name || !value || *name == "lang") continue;
    // A setting that is not one is left out; the rest stand.
    TChosenView tried = view;
    // Tried on a copy that holds the settings accepted so far; when a name comes twice, the last
    // good value wins.
    if (ChooseSetting(tried, *name, *value).empty()) view = tried;
  }
  return view;
}

std::string LinkOfView(const TChosenView& View) {
  const TChosenView start = StartChosenView();
  std::string query;
  const auto add = [&](const char* name, const std::string& value) {
    // An empty value writes the bare name, so a flag that is on becomes "axes" and one that is off
    // "axes=0".
    query += (query.empty() ? "" : "&") + std::string(name) + (value.empty() ? "" : "=" + value);
  };
  // A field that isn't given is left out just like one at its start value, so the query can't tell
  // the two apart.
  const auto differs = [](const auto& given, const auto& from) { return given.has_value() && given != from; };
  if (differs(View.Solid, start.Solid)) add("solid", NameOf(SolidNames(), *View.Solid + 1));
  if (differs(View.Outlines, start.Outlines)) {
    std::string names;
    for (const TViewName& n : OutlineNames())
      if ((static_cast<unsigned>(*View.Outlines) >> n.Value) & 1u) names += (names.empty() ? "" : ",") + std::string(n.Name);
    add("outline", names);
  }
  if (differs(View.Color, start.Color)) add("color", NameOf(ColorNames(), *View.Color + 1));
  if (differs(View.Fill, start.Fill)) add("fill", NameOf(FillNames(), *View.Fill));
  if (differs(View.Perspective, start.Perspective)) add("perspective", *View.Perspective ? "" : "0");
  if (differs(View.LookAt, start.LookAt)) {
    const std::array<int, 3>& p = *View.LookAt;
    // Hundredths of 25, 0 and -50 become "0.25,0,-0.5", which Hundredths reads back to the same
    // numbers.
    add("look-at", Decimal(p[0]) + "," + Decimal(p[1]) + "," + Decimal(p[2]));
  }
  if (differs(View.Axes, start.Axes)) add("axes", *View.Axes ? "" : "0");
  if (differs(View.Speed, start.Speed)) add("speed", std::to_string(*View.Speed));
  if (differs(View.Stopped, start.Stopped)) add("stopped", *View.Stopped ? "" : "0");
  return query;
}

// LinkOfView compares against this view, so each field has to be set here: one left unset would
// differ from every given value and always be written.
TChosenView StartChosenView() {
  TChosenView v;
  v.Solid = PanelControl("RdoMensuu").Start;
  v.Outlines = 1u << static_cast<int>(TShapeMode::Regular);  // marked as the window starts
  v.Color = PanelControl("RdoColor").Start;
  v.Fill = PanelControl("RdoPaint").Start;
  v.Perspective = PanelControl("RdoTouei").Start == 1;
  v.LookAt = std::array<int, 3>{PanelControl("UpdObjectX").Start, PanelControl("UpdObjectY").Start,
                                PanelControl("UpdObjectZ").Start};
  v.Axes = PanelControl("ChkAxis").Start == 1;
  v.Speed = PanelControl("BarSpeed").Start;
  v.Stopped = false;
  return v;
}
