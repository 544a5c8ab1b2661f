/*
 * Holds the panel's layout as constant tables and finds entries in them by name. Front ends walk
 * the whole table through PanelForm, while the start settings and the solid's facts ask
 * PanelControl for one control's Start or Items. The order of a group's items carries meaning,
 * since other code turns an item's index into a setting's number. The tables are constants built
 * into the program, so the spans and references handed out stay valid for the whole run.
 */
#include "PanelForm.h"

#include <algorithm>
#include <iterator>

#include "RunErrors.h"
#include "Texts.h"

namespace {

using enum TControlKind;
using enum TControlAlign;

// The item lists stand before Controls because its entries refer to them. A solid's number is its
// index in Solids plus one: RdoMensuu has Start 1, the second item, which StartViewSettings turns
// into solid 2, the cube.
struct TPanelTexts {
  VORN_TEXTS_CONTEXT(Vorn)

  static constexpr const char* Solids[] = {VORN_TEXT("４面体"), VORN_TEXT("６面体"), VORN_TEXT("８面体"),
                                           VORN_TEXT("12面体"), VORN_TEXT("20面体")};
  // In the order of TShapeMode: index 1 is the truncated outline and index 2 the midpoint one.
  // SolidFactsText takes its Japanese line names from these two places, so reordering the list
  // would swap them there.
  static constexpr const char* Outlines[] = {VORN_TEXT("正多面体"), VORN_TEXT("準正多面体（切頭）"),
                                             VORN_TEXT("準正多面体（中点連結）")};
  // The index plus one is ColorNo. RdoColor leaves Start at 0, so the start colour is 0 + 1 = 1,
  // red.
  static constexpr const char* Colors[] = {VORN_TEXT("赤"), VORN_TEXT("緑"), VORN_TEXT("黄"),
                                           VORN_TEXT("青"), VORN_TEXT("紫"), VORN_TEXT("水")};
  // Here the index itself is PaintNo, with nothing added: 0 no pattern, 1 the diagonal cross, 2
  // the upright one.
  static constexpr const char* Paints[] = {VORN_TEXT("□"), VORN_TEXT("×"), VORN_TEXT("＋")};
  // Parallel must stay first: StartsInPerspective takes any Start other than 0 as perspective.
  static constexpr const char* Projections[] = {VORN_TEXT("平行投影"), VORN_TEXT("透視投影")};

  // A parent stands before its children, and a field before the up-down that names it as Buddy, so
  // one pass from the top can make them all. The panels aligned to the top follow each other
  // without gaps: RdoMensuu starts at 1 and is 62 high, so ClbKatachi starts at 63, and 63 + 60 =
  // 123 is where RdoColor starts. Changing a height therefore means moving every Top below it. The
  // up-downs count hundredths, -100..100 for -1.00..1.00, and their Start of 0 agrees with the
  // fields' "0.00".
  static constexpr TControlForm Controls[] = {
      {.Name = "FormVorn", .Kind = Form, .Parent = "", .Left = 0, .Top = 0, .Width = 711, .Height = 500,
       .Caption = "　　　　　　　　　　Vorn"},
      {.Name = "PnlMain", .Kind = Panel, .Parent = "FormVorn", .Left = 0, .Top = 0, .Width = 186, .Height = 500,
       .Align = Left},
      {.Name = "KivoImage1", .Kind = Picture, .Parent = "FormVorn", .Left = 186, .Top = 0, .Width = 525,
       .Height = 500, .Align = Client},
      {.Name = "RdoMensuu", .Kind = RadioGroup, .Parent = "PnlMain", .Left = 1, .Top = 1, .Width = 184, .Height = 62,
       .Align = Top, .Items = Solids, .Columns = 2, .Start = 1, .Hint = VORN_TEXT("表示する正多面体を選びます")},
      {.Name = "ClbKatachi", .Kind = CheckListBox, .Parent = "PnlMain", .Left = 1, .Top = 63, .Width = 184,
       .Height = 60, .Align = Top, .Items = Outlines,
       .Hint = VORN_TEXT("描く立体を選びます: 正多面体、その角を切り落とした立体、その辺の中点を結んだ立体")},
      {.Name = "RdoColor", .Kind = RadioGroup, .Parent = "PnlMain", .Left = 1, .Top = 123, .Width = 184,
       .Height = 52, .Align = Top, .Items = Colors, .Columns = 3, .Hint = VORN_TEXT("線の色を選びます")},
      {.Name = "RdoPaint", .Kind = RadioGroup, .Parent = "PnlMain", .Left = 1, .Top = 175, .Width = 184,
       .Height = 35, .Align = Top, .Items = Paints, .Columns = 3,
       .Hint = VORN_TEXT("表向きの面の模様を選びます: なし、斜めの格子、縦横の格子")},
      {.Name = "PnlAxis", .Kind = Panel, .Parent = "PnlMain", .Left = 1, .Top = 210, .Width = 184, .Height = 27,
       .Align = Top, .Hint = VORN_TEXT("座標軸を描くかどうかを選びます")},
      {.Name = "ChkAxis", .Kind = CheckBox, .Parent = "PnlAxis", .Left = 8, .Top = 6, .Width = 17, .Height = 17},
      {.Name = "LblAxis", .Kind = Label, .Parent = "PnlAxis", .Left = 40, .Top = 8, .Width = 60, .Height = 12,
       .Caption = VORN_TEXT("座標軸表示")},
      {.Name = "RdoTouei", .Kind = RadioGroup, .Parent = "PnlMain", .Left = 1, .Top = 237, .Width = 184,
       .Height = 33, .Align = Top, .Items = Projections, .Columns = 2,
       .Hint = VORN_TEXT("投影のしかたを選びます: 平行投影か透視投影か")},
      {.Name = "PnlObject", .Kind = Panel, .Parent = "PnlMain", .Left = 1, .Top = 270, .Width = 184, .Height = 29,
       .Align = Top, .Hint = VORN_TEXT("見る点の座標 X, Y, Z を選びます (-1.00 から 1.00)")},
      {.Name = "LblObject", .Kind = Label, .Parent = "PnlObject", .Left = 0, .Top = 0, .Width = 32, .Height = 29,
       .Align = Left, .Caption = VORN_TEXT("  視点")},
      {.Name = "EdtObjectX", .Kind = Edit, .Parent = "PnlObject", .Left = 40, .Top = 4, .Width = 40, .Height = 20,
       .Caption = "0.00"},
      {.Name = "EdtObjectY", .Kind = Edit, .Parent = "PnlObject", .Left = 84, .Top = 4, .Width = 40, .Height = 20,
       .Caption = "0.00"},
      {.Name = "EdtObjectZ", .Kind = Edit, .Parent = "PnlObject", .Left = 128, .Top = 4, .Width = 40, .Height = 20,
       .Caption = "0.00"},
      // Made after the fields, so that they lie over the fields' right ends.
      {.Name = "UpdObjectX", .Kind = UpDown, .Parent = "PnlObject", .Left = 72, .Top = 4, .Width = 12, .Height = 24,
       .Min = -100, .Max = 100, .Buddy = "EdtObjectX"},
      {.Name = "UpdObjectY", .Kind = UpDown, .Parent = "PnlObject", .Left = 112, .Top = 4, .Width = 12,
       .Height = 24, .Min = -100, .Max = 100, .Buddy = "EdtObjectY"},
      {.Name = "UpdObjectZ", .Kind = UpDown, .Parent = "PnlObject", .Left = 160, .Top = 4, .Width = 12,
       .Height = 24, .Min = -100, .Max = 100, .Buddy = "EdtObjectZ"},
      {.Name = "PnlSpeed", .Kind = Panel, .Parent = "PnlMain", .Left = 1, .Top = 299, .Width = 184, .Height = 43,
       .Align = Top, .Hint = VORN_TEXT("回る速さを選びます: 左ほど速く、右ほど遅く"), .Look = TPanelLook::Single},
      {.Name = "LblSpeedMin", .Kind = Label, .Parent = "PnlSpeed", .Left = 0, .Top = 0, .Width = 20, .Height = 43,
       .Align = Left, .Caption = VORN_TEXT("  早")},
      {.Name = "LblSpeedMax", .Kind = Label, .Parent = "PnlSpeed", .Left = 0, .Top = 0, .Width = 24, .Height = 43,
       .Align = Right, .Caption = VORN_TEXT("遅   ")},
      {.Name = "BarSpeed", .Kind = TrackBar, .Parent = "PnlSpeed", .Left = 32, .Top = 9, .Width = 113, .Height = 33,
       .Start = 50, .Min = 1, .Max = 200, .PageSize = 2, .TickFrequency = 20},
      {.Name = "PnlDousa", .Kind = Panel, .Parent = "PnlMain", .Left = 1, .Top = 465, .Width = 184, .Height = 34,
       .Align = Bottom, .Hint = VORN_TEXT("回転を始める、止める、プログラムを終える"), .Look = TPanelLook::Lowered},
      {.Name = "BtnKaiten", .Kind = Button, .Parent = "PnlDousa", .Left = 9, .Top = 3, .Width = 48, .Height = 24,
       .Caption = VORN_TEXT("回転")},
      {.Name = "BtnTeishi", .Kind = Button, .Parent = "PnlDousa", .Left = 66, .Top = 3, .Width = 48, .Height = 24,
       .Caption = VORN_TEXT("停止")},
      {.Name = "ButtonClose", .Kind = Button, .Parent = "PnlDousa", .Left = 128, .Top = 3, .Width = 48,
       .Height = 24, .Caption = VORN_TEXT("終了")},
  };
};

// Controls are named here by their text, and nothing in this table checks it: a control renamed in
// Controls must be renamed here too. The order is independent of the order in which the controls
// are made.
constexpr const char* TabOrder[] = {"BtnKaiten",  "BtnTeishi",  "ButtonClose", "RdoMensuu", "RdoTouei", "EdtObjectX",
                                    "EdtObjectY", "EdtObjectZ", "RdoColor",    "RdoPaint",  "BarSpeed", "ChkAxis"};

}  // namespace

std::span<const TControlForm> PanelForm() { return TPanelTexts::Controls; }

// Searches from the top and returns the first entry with that name, so names must be unique in the
// table. The reference is to the table's own entry, not to a copy.
const TControlForm& PanelControl(std::string_view Name) {
  // Name is a string_view, so the comparison is of the characters, not of the pointers, and upper
  // and lower case differ.
  const auto* found = std::find_if(std::begin(TPanelTexts::Controls), std::end(TPanelTexts::Controls),
                                   [Name](const TControlForm& c) { return Name == c.Name; });
  // A misspelt name stops here instead of reading past the table's end. The empty name fails as
  // well, since no control has it, though the form's Parent is empty.
  if (found == std::end(TPanelTexts::Controls)) throw ERangeError();
  return *found;
}

std::span<const char* const> PanelTabOrder() { return TabOrder; }
