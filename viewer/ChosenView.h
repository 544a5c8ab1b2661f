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
#include <vector>

#include "CountState.h"
#include "CutFrame.h"
#include "MotionTask.h"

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
  // The pose and the zoom: the orbit's angles of the picture shown (0..359;
  // a turning view's latitude is where it turns from), the zoom step.
  std::optional<int> Lat{};
  std::optional<int> Lon{};
  std::optional<int> Zoom{};
  std::optional<bool> ZoomFit{};  // zoom=fit: 大きく表示
  // The textbook's tasks (TaskState.h) in the words of vorn-render's
  // options; the cut's points as typed, read for the solid once all is
  // known (ViewOfLink leaves out a cut that is none of the solid's).
  std::optional<bool> Letters{};
  std::optional<std::array<std::string, 3>> Cut{};
  std::optional<int> CutShift{};  // tenths of an edge
  std::optional<TCutAway> CutAway{};
  std::optional<TCutPieces> CutPiece{};
  std::optional<double> CutApart{};  // the pieces' gap, edges: a tenth while still
  std::optional<int> CutApartRun{};  // ticks each way, pulling apart and back
  // The construction a step at a time (cut-step=N, 0 the given points
  // alone, its count the section) and the guess before the answer
  // (cut-guess), for the plane through the three points.
  std::optional<int> CutStep{};
  std::optional<bool> CutGuess{};
  std::optional<bool> Views{};
  std::optional<double> Turn{};  // the views' turn, degrees
  std::optional<double> Morph{};
  std::optional<int> MorphRun{};
  std::optional<bool> Dual{};
  // The string over the surface: its two points as typed and the chain of
  // faces by their letters where one was chosen, read for the solid as the
  // cut is (ViewOfLink leaves out a path that is none of the solid's).
  std::optional<std::array<std::string, 2>> Path{};
  std::optional<std::vector<std::string>> PathOver{};
  // The moving points, their edge's length, figure, time, run and graph
  // (move=P:A-B-C-D@1, repeated for Q and R; move-edge=6cm, move-figure=AEPQ,
  // move-at=5/2, move-run=N, move-graph=0), read for the solid as the cut is.
  std::optional<TMotionWords> Move{};
  std::optional<double> Unfold{};
  // The net printed and unfolded (TaskState.h's NetNumber): 0 the designed
  // one, 1..the solid's count (NetTrees.h), read for the solid as the cut is.
  std::optional<int> Net{};
  // The count (CountState.h): what is counted, how many so far, a step
  // every CountRun ticks.
  std::optional<TCountWhat> Count{};
  std::optional<int> CountAt{};
  std::optional<int> CountRun{};

  bool IsEmpty() const;
  friend bool operator==(const TChosenView&, const TChosenView&) = default;
};

// The settings' names, as vorn-render's options and the address call them:
// solid, outline (with dual among them), color, fill, perspective, look-at,
// axes, speed, stopped; lat, lon, zoom; letters, cut, cut-shift, cut-away,
// cut-piece, cut-apart, cut-apart-run, views, turn, morph, morph-run, dual,
// path, path-over (vorn-render's --over), move (given once a point),
// move-edge, move-figure, move-at, move-run, move-graph, unfold, net
// (vorn-render's --net-number).
// Sets the one named from its value text ("" for a flag given bare);
// returns what was expected when the value is not one, and changes nothing
// then. An unknown name is an error too.
std::string ChooseSetting(TChosenView& View, std::string_view Name, std::string_view Value);

// The view an address's query asks for ("?a=b&c", without the "?", or a
// whole address, whose query is read), its parts percent-decoded; a part
// that is unknown or has a bad value is left out alone, of a setting given
// twice the last counts, and "lang" belongs to the page, not to the view.
TChosenView ViewOfLink(std::string_view Query);
// The same read over View: what the link gives replaces what View had.
void ReadLinkInto(TChosenView& View, std::string_view Link);
// Whether a command line's argument is a link rather than a name: an
// address, or settings with "?" or "=".
bool LooksLikeLink(std::string_view Text);
// Whether the cut the view gives (if any) is of points of its solid that
// cut it.
bool CutFitsSolid(const TChosenView& View);
// Whether the construction's step and guess fit the cut: a step within its
// steps, of a plane through the three points.
bool StepsFitCut(const TChosenView& View);
// Whether the path the view gives (if any) is one over its solid's surface.
bool PathFitsSolid(const TChosenView& View);
// Whether the moving points the view gives (if any) are its solid's.
bool MotionFitsSolid(const TChosenView& View);
// Whether the net the view gives (if any) is one of its solid's.
bool NetFitsSolid(const TChosenView& View);
// The last "lang" a link gives, "" for none.
std::string LanguageOfLink(std::string_view Query);
// The query that brings the view back: its settings in a fixed order, those
// at the window's start values left out (the start view's query is empty),
// without the "?".
std::string LinkOfView(const TChosenView& View);
// The view the controls show, as a whole: every setting given.
TChosenView StartChosenView();

class TViewer;
// The pose, the zoom and the tasks the view gives, set on the viewer (the
// panel's settings are the front end's to set through its controls); what
// it does not give stays. Where FirstByTick, the orbit (where the
// latitude is given) and the tasks' clocks are left a tick before, for a
// front end whose first frame is a tick. Draws nothing.
void SetChosenTasks(TViewer& Viewer, const TChosenView& View, bool FirstByTick);
// The pose, the zoom and the tasks the viewer shows, into View: the
// latitude only while Stopped (a turning view's moves on), the family's t
// where it stands now.
void ReadShownTasks(TChosenView& View, const TViewer& Viewer, bool Stopped);
// The link handed over for Query: the page's address with it where that is
// known, else vorn's command line that opens it ("vorn '?solid=cube'").
std::string LinkToHandOver(std::string_view PageAddress, const std::string& Query);
// The words the zoom step and the family's t are written in.
std::string ZoomWords(int Step);
std::string MorphWords(int SolidNo, double T);
