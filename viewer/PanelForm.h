// The designed window described once, as data: every control of the panel
// with its kind, place, size, alignment, caption, items, start value and
// hint, and the tab order. The Qt form and the page's panel are both made
// from it, and the tests hold each of them against it. Places and sizes are
// logical pixels relative to the parent's client area; texts are Japanese
// (Texts.h), for each front end to translate.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

enum class TControlKind : std::uint8_t {
  Form,          // the window itself: its caption is the title
  Panel,         // a container with a look
  Picture,       // the drawing area
  RadioGroup,    // Items, column after column in Columns; Start is the item chosen
  CheckListBox,  // Items with a mark each, none marked
  CheckBox,      // Start 1: ticked
  Label,         // Caption
  Edit,          // read-only field showing Caption
  UpDown,        // arrows stepping Start within Min..Max, by one, lying over Buddy's right end
  TrackBar,      // Start within Min..Max, PageSize a page, a tick every TickFrequency
  Button,        // Caption
};

enum class TControlAlign : std::uint8_t { None, Top, Bottom, Left, Right, Client };

// A panel's frame: the raised bevel of a new panel, a single line, or a
// lowered inner bevel inside a border of one pixel.
enum class TPanelLook : std::uint8_t { Raised, Single, Lowered };

struct TControlForm {
  const char* Name;    // the designed name, which front ends and tests use
  TControlKind Kind;
  const char* Parent;  // empty for the form
  int Left, Top, Width, Height;
  TControlAlign Align = TControlAlign::None;
  const char* Caption = nullptr;
  std::span<const char* const> Items = {};
  int Columns = 1;
  int Start = 0;
  int Min = 0, Max = 0;
  int PageSize = 0, TickFrequency = 0;
  const char* Hint = nullptr;   // what the control chooses, shown when the mouse rests on it
  const char* Buddy = nullptr;  // an up-down's field
  TPanelLook Look = TPanelLook::Raised;
};

// Every control in the order the form makes them (later ones lie over
// earlier ones where they meet), the form first.
std::span<const TControlForm> PanelForm();
// One control by its designed name; an unknown name raises the range error.
const TControlForm& PanelControl(std::string_view Name);
// The designed tab order: a radio group stands for its items in order.
std::span<const char* const> PanelTabOrder();

// The window's outer size when restored, which centres it on the screen.
inline constexpr int StoredOuterWidth = 727;
inline constexpr int StoredOuterHeight = 538;
// The caption font's size in pixels.
inline constexpr int PanelFontPixels = 12;
// The timer's interval as stored, before FormCreate takes the speed bar's.
inline constexpr int StoredTimerInterval = 100;
