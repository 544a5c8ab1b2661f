// The core's tables the page is made from, written at build time as an ES
// module (site/tables.js, by tools/write-tables.mjs), so that the page can
// make its panel and picture menu while the WebAssembly viewer is still on
// its way: the designed panel and its tab order, the picture menu, the help
// rows the page shows, the texts of no table, where the eye starts and the
// ranges of the textbook's dialogs, and how the Japanese texts read
// (Readings.h), for the page's ふりがな; and which tasks go together.
#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <utility>

#include "CutChoice.h"
#include "FamilyChoice.h"
#include "HelpRows.h"
#include "NetChoice.h"
#include "PanelForm.h"
#include "PictureMenuItems.h"
#include "Readings.h"
#include "Tasks.h"
#include "ViewSettings.h"
#include "Viewer.h"
#include "ViewsFrame.h"
#include "Words.h"

namespace {

// A string as JSON writes it.
std::string Quoted(const char* Text) {
  if (Text == nullptr) return "null";
  std::string out = "\"";
  for (const char* p = Text; *p != '\0'; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string List(std::span<const char* const> Items) {
  std::string out = "[";
  for (const char* item : Items) out += (out.size() > 1 ? ", " : "") + Quoted(item);
  return out + "]";
}

const char* KindName(TControlKind Kind) {
  switch (Kind) {
    case TControlKind::Form: return "form";
    case TControlKind::Panel: return "panel";
    case TControlKind::Picture: return "picture";
    case TControlKind::RadioGroup: return "radio-group";
    case TControlKind::CheckListBox: return "check-list-box";
    case TControlKind::CheckBox: return "check-box";
    case TControlKind::Label: return "label";
    case TControlKind::Edit: return "edit";
    case TControlKind::UpDown: return "up-down";
    case TControlKind::TrackBar: return "track-bar";
    case TControlKind::Button: return "button";
  }
  return "";
}

const char* AlignName(TControlAlign Align) {
  switch (Align) {
    case TControlAlign::None: return "";
    case TControlAlign::Top: return "top";
    case TControlAlign::Bottom: return "bottom";
    case TControlAlign::Left: return "left";
    case TControlAlign::Right: return "right";
    case TControlAlign::Client: return "client";
  }
  return "";
}

const char* LookName(TPanelLook Look) {
  switch (Look) {
    case TPanelLook::Raised: return "raised";
    case TPanelLook::Single: return "single";
    case TPanelLook::Lowered: return "lowered";
  }
  return "";
}

std::string Number(int Value) { return std::to_string(Value); }
std::string Flag(bool Value) { return Value ? "true" : "false"; }

// The designed panel (PanelForm.h): a control an object, in the order the
// form makes them.
std::string Panel() {
  std::string out = "[\n";
  for (const TControlForm& c : PanelForm()) {
    out += "  {\"name\": " + Quoted(c.Name) + ", \"kind\": " + Quoted(KindName(c.Kind)) +
           ", \"parent\": " + Quoted(c.Parent) + ", \"left\": " + Number(c.Left) + ", \"top\": " + Number(c.Top) +
           ", \"width\": " + Number(c.Width) + ", \"height\": " + Number(c.Height) + ", \"align\": " +
           Quoted(AlignName(c.Align)) + ", \"caption\": " + Quoted(c.Caption) + ", \"items\": " + List(c.Items) +
           ", \"columns\": " + Number(c.Columns) + ", \"start\": " + Number(c.Start) + ", \"min\": " + Number(c.Min) +
           ", \"max\": " + Number(c.Max) + ", \"pageSize\": " + Number(c.PageSize) + ", \"tickFrequency\": " +
           Number(c.TickFrequency) + ", \"hint\": " + Quoted(c.Hint) + ", \"buddy\": " + Quoted(c.Buddy) +
           ", \"look\": " + Quoted(LookName(c.Look)) + "},\n";
  }
  return out + "]";
}

// The picture menu (PictureMenuItems.h): an item an object.
std::string Menu() {
  std::string out = "[\n";
  for (const TMenuItem& m : PictureMenuItems())
    out += "  {\"id\": " + Quoted(m.Id) + ", \"text\": " + Quoted(m.Text) + ", \"keys\": " + Quoted(m.Keys) +
           ", \"checkable\": " + Flag(m.Checkable) + ", \"groupStart\": " + Flag(m.GroupStart) + "},\n";
  return out + "]";
}

// The help rows (HelpRows.h) the page shows: [{heading, rows: [{what, does}]}].
std::string Help() {
  std::string out = "[\n";
  for (const THelpSection& s : HelpSections()) {
    out += "  {\"heading\": " + Quoted(s.Heading) + ", \"rows\": [\n";
    for (const THelpRow& r : s.Rows)
      if (r.Shown != TShownIn::Window)
        out += "    {\"what\": " + Quoted(r.What) + ", \"does\": " + Quoted(r.Does) + "},\n";
    out += "  ]},\n";
  }
  return out + "]";
}

// The family's and the net's dialogs' texts, by name.
std::string FamilyAndNetWords() {
  const std::pair<const char*, const char*> named[] = {
      {"familyTitle", TWords::FamilyTitle},     {"familyExplained", TWords::FamilyExplained},
      {"familyT", TWords::FamilyT},             {"familyRun", TWords::FamilyRun},
      {"familySpeed", TWords::FamilySpeed},     {"familySlow", TWords::FamilySlow},
      {"familyNormal", TWords::FamilyNormal},   {"familyFast", TWords::FamilyFast},
      {"netPaper", TWords::NetPaper},           {"netLetterPaper", TWords::NetLetterPaper},
      {"netEdge", TWords::NetEdge},             {"netLargest", TWords::NetLargest},
      {"netEdgeMm", TWords::NetEdgeMm},         {"netGlueNumbers", TWords::NetGlueNumbers},
      {"netFaceMark", TWords::NetFaceMark},     {"netCopies", TWords::NetCopies},
      {"netAllSolids", TWords::NetAllSolids},
      {"countTitle", TWords::CountTitle},       {"countCorners", TWords::CutCorner},
      {"countEdges", TWords::CountEdges},       {"countFaces", TWords::CutFace},
      {"countBack", TWords::CountBack},         {"countNext", TWords::CountNext},
      {"countFirst", TWords::CountFirst},       {"countRun", TWords::CountRun},
      {"countSoFar", TWords::CountSoFar},       {"countEuler", TWords::CountEuler},
  };
  std::string out;
  for (const auto& [name, text] : named) out += "  \"" + std::string(name) + "\": " + Quoted(text) + ",\n";
  return out;
}

// The cut's pieces: the choice's caption, its items in the dialogs' order
// (CutPiecesListed), the gap's and the run's captions; the captions of the
// corner and the face measured.
std::string CutPiecesWords() {
  std::array<const char*, CutPiecesListed.size()> items{};
  for (std::size_t k = 0; k < items.size(); ++k) items[k] = ::CutPiecesWords(CutPiecesListed[k]);
  return "  \"cutPieces\": " + Quoted(TWords::CutPieces) + ",\n  \"cutPiecesListed\": " + List(items) +
         ",\n  \"cutApart\": " + Quoted(TWords::CutApart) + ",\n  \"cutApartRun\": " + Quoted(TWords::CutApartRun) +
         ",\n  \"cutCorner\": " + Quoted(TWords::CutCorner) + ",\n  \"cutFace\": " + Quoted(TWords::CutFace) + ",\n" +
         "  \"cutSteps\": " + Quoted(TWords::CutSteps) + ",\n  \"cutStepFirst\": " + Quoted(TWords::CutStepFirst) +
         ",\n  \"cutStepBack\": " + Quoted(TWords::CutStepBack) + ",\n  \"cutStepNext\": " + Quoted(TWords::CutStepNext) +
         ",\n  \"cutGuess\": " + Quoted(TWords::CutGuess) + ",\n  \"cutAnswer\": " + Quoted(TWords::CutAnswer) +
         ",\n  \"cutStepsSave\": " + Quoted(TWords::CutStepsSave) + ",\n";
}

// The texts that belong to no table (Words.h), by name.
std::string WordsByName() {
  return std::string("{\n") + "  \"helpTitle\": " + Quoted(TWords::HelpTitle) + ",\n" +
         "  \"aboutTitle\": " + Quoted(TWords::AboutTitle) + ",\n" + "  \"about\": " + Quoted(TWords::About) + ",\n" +
         "  \"netTitle\": " + Quoted(TWords::NetTitle) + ",\n" + "  \"savingAnimation\": " +
         Quoted(TWords::SavingAnimation) + ",\n" + "  \"cancel\": " + Quoted(TWords::Cancel) + ",\n" +
         "  \"outOfMemory\": " + Quoted(TWords::OutOfMemory) + ",\n" +
         "  \"tasks\": " + Quoted(TWords::Tasks) + ",\n" +
         "  \"cutTitle\": " + Quoted(TWords::CutTitle) + ",\n" + "  \"cutPoint\": " + Quoted(TWords::CutPoint) + ",\n" +
         "  \"cutPointHint\": " + Quoted(TWords::CutPointHint) + ",\n" + "  \"cutShift\": " + Quoted(TWords::CutShift) +
         ",\n" + "  \"cutShiftValue\": " + Quoted(TWords::CutShiftValue) + ",\n" + "  \"cutHideAway\": " +
         Quoted(TWords::CutHideAway) + ",\n" + CutPiecesWords() + "  \"viewsTitle\": " + Quoted(TWords::ViewsTitle) + ",\n" +
         "  \"viewsExplained\": " + Quoted(TWords::ViewsExplained) + ",\n" + "  \"viewsTurn\": " +
         Quoted(TWords::ViewsTurn) + ",\n" + "  \"viewsTurnValue\": " + Quoted(TWords::ViewsTurnValue) + ",\n" +
         FamilyAndNetWords() + "}";
}

// Where the eye starts, the timer's stored interval, and the zoom's range
// in steps from the start.
std::string Start() {
  return "{\"orbitLat\": " + Number(StartOrbitLat) + ", \"orbitLon\": " + Number(StartOrbitLon) +
         ", \"timerInterval\": " + Number(StoredTimerInterval) + ", \"zoomMin\": " + Number(TViewer::MinZoomStep) +
         ", \"zoomMax\": " + Number(TViewer::MaxZoomStep) + ", \"cutShiftSteps\": " + Number(CutShiftSteps) +
         ", \"cutApartSteps\": " + Number(CutApartSteps) +
         ", \"viewsTurnLimit\": " + Number(ViewsTurnLimit) + ", \"familySteps\": " + Number(FamilySteps) +
         ", \"familyKeyStep\": " + Number(FamilyKeyStep) + ", \"familyRunTicks\": [" + Number(FamilyRunTicks[0]) + ", " +
         Number(FamilyRunTicks[1]) + ", " + Number(FamilyRunTicks[2]) + "], \"familyStartSpeed\": " +
         Number(FamilyStartSpeed) + ", \"maxNetCopies\": " + Number(MaxNetCopies) + ", \"maxNetEdgeMm\": " +
         Number(static_cast<int>(MaxNetEdgeMm)) + "}";
}

// The tasks, by their words, that go together (TasksGoTogether): a dialog
// closed for another whose task goes with its own keeps what it shows.
std::string TasksTogether() {
  std::string out = "[";
  for (const TTaskRow& a : TaskRows())
    for (const TTaskRow& b : TaskRows())
      if (a.Task < b.Task && TasksGoTogether(a.Task, b.Task))
        out += std::string(out.size() > 1 ? ", " : "") + "[" + Quoted(a.Word) + ", " + Quoted(b.Word) + "]";
  return out + "]";
}

}  // namespace

int main() {
  const std::string module = "// Made from the core's tables by web/PageTables.cpp.\n"
                             "export const Panel = " + Panel() + ";\n"
                             "export const TabOrder = " + List(PanelTabOrder()) + ";\n"
                             "export const PictureMenu = " + Menu() + ";\n"
                             "export const HelpSections = " + Help() + ";\n"
                             "export const Words = " + WordsByName() + ";\n"
                             "export const Start = " + Start() + ";\n"
                             "export const Readings = " + List(WordReadings()) + ";\n"
                             "export const TasksTogether = " + TasksTogether() + ";\n";
  std::fputs(module.c_str(), stdout);
  return 0;
}
