// The headless viewer for the page: a thin binding over TViewer (and the
// orbit animation for a saved GIF), with the picture handed out as RGBA
// bytes for the page's canvas; the core's rules the page follows (the hand
// control's steps, the textbook's dialogs) and what it tells of the shown
// solid. The core's tables reach the page at build time (PageTables.cpp).
// Every operation answers the error box's words for what went wrong (""
// for nothing; the core's Japanese words, which the page translates, or
// the error's own text), with what it made beside them ({error, text});
// none throws into the page.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "CanvasRows.h"
#include "ChosenView.h"
#include "ColorIndex.h"
#include "CutChoice.h"
#include "CountWeb.h"
#include "StepsWeb.h"
#include "FamilyChoice.h"
#include "HandSteps.h"
#include "MotionWeb.h"
#include "PathWeb.h"
#include "NetChoice.h"
#include "NetPage.h"
#include "NetTrees.h"
#include "OrbitAnimation.h"
#include "RunErrorWords.h"
#include "RunErrors.h"
#include "BinaryStl.h"
#include "SolidToPrint.h"
#include "ShownSolid.h"
#include "SolidFamily.h"
#include "TaskState.h"
#include "Tasks.h"
#include "Viewer.h"
#include "ViewsPage.h"
#include "ViewsSheet.h"
#include "WheelSteps.h"

namespace {

// What an operation made, and the error box's words for what went wrong
// ("" for nothing): {error, text}.
emscripten::val Made(const std::string& Error, const std::string& Text) {
  emscripten::val v = emscripten::val::object();
  v.set("error", Error);
  v.set("text", Text);
  return v;
}

template <class TAction>
std::string Guarded(TAction&& Action) {
  try {
    Action();
    return {};
  } catch (...) {
    const TErrorWords words = WordsOfCurrentError();
    return words.Text != nullptr ? words.Text : words.Own;
  }
}

// The rectangle R of the picture (inside it) as RGBA bytes at Out, rows
// Stride words apart: pixel words 0xFFRRGGBB with red and blue swapped.
void CopyRgba(const TCanvas& Canvas, const TRect& R, std::uint32_t* Out, std::size_t Stride) {
  const auto w = static_cast<std::size_t>(R.Width()), h = static_cast<std::size_t>(R.Height());
  for (std::size_t y = 0; y < h; ++y) {
    const std::uint32_t* row = Canvas.ScanLine(R.Top + static_cast<std::int32_t>(y)) + R.Left;
    std::uint32_t* out = Out + y * Stride;
    for (std::size_t x = 0; x < w; ++x) {
      const std::uint32_t p = row[x];
      out[x] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
    }
  }
}

}  // namespace

TChosenView ChosenOfPanel(const emscripten::val& View);

// The hand control's arithmetic for the page's drags and wheels.
class TWebDragSteps {
public:
  void Start(double X, double Y) { FSteps.Start(X, Y); }
  // {lat, lon}: the whole steps since the last.
  emscripten::val MoveTo(double X, double Y) {
    const TTurnSteps steps = FSteps.MoveTo(X, Y);
    emscripten::val v = emscripten::val::object();
    v.set("lat", steps.Lat);
    v.set("lon", steps.Lon);
    return v;
  }
  static int StepPixels() { return TDragSteps::DragStepPixels; }
  static bool IsClick(double Dx, double Dy) { return TDragSteps::IsClick(Dx, Dy); }

private:
  TDragSteps FSteps;
};

// One viewer of the page, as the window holds one.
class TWebViewer {
public:
  std::string Start(int Width, int Height) { return Guarded([&] { FViewer.Start(Width, Height); }); }
  std::string SetPixelRatio(double Ratio) { return Guarded([&] { FViewer.SetPixelRatio(Ratio); }); }
  std::string Resize(int Width, int Height) { return Guarded([&] { FViewer.Resize(Width, Height); }); }
  std::string SelectSolid(int Solid) { return Guarded([&] { FViewer.SelectSolid(Solid); }); }
  // The outline list's marks, a bit each.
  void SetShapeModes(int Bits) {
    TShapeModes modes;
    for (int m = 0; m < 3; ++m)
      if ((Bits >> m) & 1) modes.Include(static_cast<TShapeMode>(m));
    FViewer.View.MarkOutlines(modes);
  }
  // The outlines drawn, a bit each: those marked, or the regular one.
  int ShapeModes() const { return FViewer.View.ShapeModes.Bits(); }
  std::string SetColor(int ColorNo) {
    return Guarded([&] { FViewer.View.ColorNo = RangeChecked<std::uint8_t>(ColorNo, 0, 255); });
  }
  std::string SetPaint(int PaintNo) {
    return Guarded([&] { FViewer.View.PaintNo = RangeChecked<std::uint8_t>(PaintNo, 0, 255); });
  }
  void SetAxes(bool On) { FViewer.View.AxisOn = On; }
  void SetLookAt(double X, double Y, double Z) { FViewer.View.LookAt = {X, Y, Z}; }
  void UseParallel() { FViewer.Image.UseParallel(); }
  void UsePerspective() { FViewer.Image.UsePerspective(); }
  void SetOrbit(int Lat, int Lon) {
    FViewer.View.OrbitLat = Lat;
    FViewer.View.OrbitLon = Lon;
  }
  int OrbitLat() const { return FViewer.View.OrbitLat; }
  int OrbitLon() const { return FViewer.View.OrbitLon; }

  std::string Tick() { return Guarded([&] { FViewer.Tick(); }); }
  std::string TickBack() { return Guarded([&] { FViewer.TickBack(); }); }
  std::string TurnBy(int Lat, int Lon) { return Guarded([&] { FViewer.TurnBy(Lat, Lon); }); }
  std::string ZoomBy(int Steps) { return Guarded([&] { FViewer.ZoomBy(Steps); }); }
  std::string ResetZoom() { return Guarded([&] { FViewer.ResetZoom(); }); }
  std::string ResetView() { return Guarded([&] { FViewer.ResetView(); }); }
  int ZoomStep() const { return FViewer.ZoomStep(); }
  // 大きく表示, shown at once.
  std::string SetZoomFit(bool On) {
    return Guarded([&] {
      FViewer.SetZoomFit(On);
      if (FViewer.Image.HasPicture()) FViewer.Redraw();
    });
  }
  bool ZoomFits() const { return FViewer.ZoomFits(); }
  std::string Redraw() { return Guarded([&] { FViewer.Redraw(); }); }

  bool HasPicture() const { return FViewer.Image.HasPicture(); }
  // The page has just given its canvas a size, which leaves it black.
  void CanvasCleared() { FPageBlank = true; }
  int Width() const { return FViewer.Image.Width(); }
  int Height() const { return FViewer.Image.Height(); }
  // The picture as RGBA bytes for the page's canvas, row after row, of
  // which each look below brings what changed up to date: the page keeps
  // one ImageData over it and puts the changed part into the canvas, so
  // that nothing is made anew a frame. Valid until the picture's size
  // changes, or the viewer's memory grows (the view is then empty).
  emscripten::val Picture() {
    return emscripten::val(
        emscripten::typed_memory_view(FRgba.size() * 4, reinterpret_cast<const std::uint8_t*>(FRgba.data())));
  }
  // Where the last look found changes: x, y, width and height, read in place.
  emscripten::val ChangedRect() { return emscripten::val(emscripten::typed_memory_view(4, FChangedRect.data())); }
  // Looks at what changed since the last look and writes it into Picture;
  // false when nothing did.
  bool TakeChanges() {
    if (!FViewer.Image.HasPicture()) return false;
    TCanvas& canvas = FViewer.Image.Canvas();
    TRect r = IntersectRect(canvas.TakeChangedRect(), canvas.ClipRect());
    // A canvas the page has just sized is black all over: of a picture
    // that is black but for what was drawn since it was cleared, only that
    // part need cross (the first picture, and the first after a resize).
    if (FPageBlank && canvas.HasBackground() && canvas.Background() == clBlack) r = IntersectRect(r, canvas.Drawn());
    FPageBlank = false;
    if (r.IsEmpty()) return false;
    const auto width = static_cast<std::size_t>(canvas.Width());
    const std::size_t size = width * static_cast<std::size_t>(canvas.Height());
    if (FRgba.size() != size) FRgba.assign(size, 0);
    CopyRgba(canvas, r, FRgba.data() + static_cast<std::size_t>(r.Top) * width + static_cast<std::size_t>(r.Left),
             width);
    FChangedRect = {r.Left, r.Top, r.Width(), r.Height()};
    return true;
  }

  // The ticks the viewer would show next, for a saved animation, drawn by a
  // viewer elsewhere (the page's worker, another instance of the core):
  // where they start, as bytes to hand over; there, the start, then one
  // frame a call as a GIF's frame wants it: {palette, index}, the colours in
  // the order first met as red, green and blue bytes, and each pixel's
  // colour number, row after row (valid until the next call into the
  // viewer); null after a failure, whose words AnimationError gives.
  emscripten::val AnimationStart() {
    FStart = OrbitStartOf(FViewer);
    return emscripten::val(
        emscripten::typed_memory_view(sizeof FStart, reinterpret_cast<const std::uint8_t*>(&FStart)));
  }
  std::string StartAnimationAt(const std::string& Start) {
    return Guarded([&] {
      if (Start.size() != sizeof(TOrbitStart)) throw std::invalid_argument("not an animation's start");
      std::memcpy(&FStart, Start.data(), sizeof FStart);
      FAnimation = std::make_unique<TOrbitAnimation>(FStart);
    });
  }
  emscripten::val NextAnimationFrameIndexed() {
    FAnimationError = Guarded([&] { IndexColors(FAnimation->NextFrame()); });
    if (!FAnimationError.empty()) return emscripten::val::null();
    emscripten::val frame = emscripten::val::object();
    frame.set("palette", emscripten::val(emscripten::typed_memory_view(FPalette.size(), FPalette.data())));
    frame.set("index", emscripten::val(emscripten::typed_memory_view(FIndex.size(), FIndex.data())));
    return frame;
  }
  std::string AnimationError() const { return FAnimationError; }
  void EndAnimation() { FAnimation.reset(); }
  static int CircleTicks() { return TOrbitAnimation::CircleTicks; }

  // The textbook's tasks shown (TaskState.h) as an object: letters, dual,
  // unfolding (booleans); cut ({points: three texts, shift: tenths, hidden,
  // pieces: the index in CutPiecesListed, apart: tenths, apartRun})
  // or null; views (the turn) or null; family (t now) or null, familyRun
  // (ticks each way, 0 still); net: the net chosen for the solid shown (0
  // the designed one); shown: the words of the tasks drawn now, in
  // the table's order (Tasks.h); lettersWhyNot: why the letters, ticked,
  // are not drawn now ("" when they are or are not ticked).
  emscripten::val Tasks() {
    const TTaskState& tasks = FViewer.Tasks();
    const int solid = FViewer.View.SolidNo;
    emscripten::val v = emscripten::val::object();
    v.set("letters", tasks.Letters);
    v.set("dual", tasks.Dual);
    v.set("unfolding", tasks.Unfolding);
    v.set("cut", emscripten::val::null());
    if (tasks.Cut && tasks.Cut->SolidNo == solid) {
      emscripten::val cut = emscripten::val::object(), points = emscripten::val::array();
      for (std::size_t k = 0; k < 3; ++k) points.set(k, CutPointWords(solid, tasks.Cut->Points[k]));
      cut.set("points", points);
      cut.set("shift", tasks.Cut->ShiftTenths);
      cut.set("hidden", tasks.Cut->Away == TCutAway::Hidden);
      cut.set("pieces", static_cast<int>(std::find(CutPiecesListed.begin(), CutPiecesListed.end(), tasks.Cut->Pieces) -
                                         CutPiecesListed.begin()));
      cut.set("apart", tasks.Cut->ApartTenths);
      cut.set("apartRun", tasks.Cut->ApartRun > 0);
      v.set("cut", cut);
    }
    v.set("views", tasks.ViewsTurn ? emscripten::val(*tasks.ViewsTurn) : emscripten::val::null());
    const std::optional<double> t = FamilyTNow(tasks);
    v.set("family", t ? emscripten::val(*t) : emscripten::val::null());
    v.set("familyRun", tasks.FamilyRun);
    v.set("net", NetNumberOn(tasks, solid));
    emscripten::val shown = emscripten::val::array();
    int k = 0;
    for (const TTaskRow* row : TasksShown(tasks, solid)) shown.set(k++, std::string(row->Word));
    v.set("shown", shown);
    const char* why = LettersWhyNot(tasks, solid);
    v.set("lettersWhyNot", std::string(why != nullptr ? why : ""));
    return v;
  }
  // Changes the tasks that Change names and shows them at once: letters,
  // dual, unfolding (booleans: the unfolding starts closed); cut: null ends
  // it; views: a turn, or null; family: null ends it; familyRun: ticks each
  // way from where the family stands; net: the number of the net chosen
  // for the solid shown (0 the designed one).
  std::string ChangeTasks(const emscripten::val& Change) {
    return Guarded([&] {
      const auto given = [&](const char* name) { return !Change[name].isUndefined(); };
      FViewer.ChangeTasks([&](TTaskState& t) {
        if (given("letters")) t.Letters = Change["letters"].as<bool>();
        if (given("dual")) t.Dual = Change["dual"].as<bool>();
        if (given("unfolding"))
          ShowUnfoldingAt(t, Change["unfolding"].as<bool>() ? std::optional<double>(0) : std::nullopt);
        if (given("cut") && Change["cut"].isNull()) t.Cut.reset();
        if (given("views"))
          t.ViewsTurn = Change["views"].isNull() ? std::nullopt : std::optional<double>(Change["views"].as<double>());
        if (given("family") && Change["family"].isNull()) ShowFamilyAt(t, std::nullopt);
        if (given("familyRun")) ShowFamilyAt(t, FamilyTNow(t), Change["familyRun"].as<int>());
        if (given("net")) {
          const int net = Change["net"].as<int>(), solid = FViewer.View.SolidNo;
          if (net < 0 || net > NetCount(solid)) throw ERangeError();
          ChooseNet(t, solid, net);
        }
      });
    });
  }
  // The count's dialog (CountWeb.h).
  emscripten::val CountStep(int What, int Steps, bool Running) { return CountStepForPage(FViewer, What, Steps, Running); }
  emscripten::val CountShown() const { return CountShownForPage(FViewer); }
  void EndCount() { EndCountForPage(FViewer); }
  // The cut's construction (StepsWeb.h).
  emscripten::val CutSteps(bool English) const { return CutStepsForPage(FViewer, English); }
  emscripten::val MoveCutStep(int Move) { return MoveStepForPage(FViewer, Move); }
  emscripten::val StepsSheet(bool English) const { return StepsSheetForPage(FViewer, English); }
  // The shown solid's facts: {error, text}.
  emscripten::val Facts(bool English) {
    std::string text;
    return Made(Guarded([&] { text = ShownSolidFacts(FViewer, English); }), text);
  }

  // The textbook's tasks, as the window's dialogs have them: the corners'
  // letters; the cut by three points (an array of three texts) and a shift
  // in tenths of an edge, the part cut away hidden or dotted, whose words
  // (the section's facts, or why there is none) Text then hands out; the
  // point under a pixel of the picture; the views turned, or none.
  // The pieces by their index in CutPiecesListed, their gap in tenths, and
  // whether they run apart and back; the corner whose distance is told (a
  // letter, "" for the default) and the face whose angle is (0-based). Beside
  // Text: corner and face, those told ("" and 0 where nothing is cut), with
  // their lines cornerText and faceText, and what the choosers list for the
  // solid (corners: its letters; faces: its faces by their letters).
  emscripten::val ApplyCut(const emscripten::val& Points, int ShiftTenths, bool Hidden, int Pieces, int ApartTenths,
                           bool ApartRun, const std::string& Corner, int Face, bool English) {
    std::string words;
    TCutOutcome outcome;
    const std::string error = Guarded([&] {
      TCutChoice choice;
      for (std::size_t k = 0; k < 3; ++k) choice.Points[k] = Points[k].as<std::string>();
      choice.ShiftTenths = ShiftTenths;
      choice.Away = Hidden ? TCutAway::Hidden : TCutAway::Dotted;
      choice.Pieces = CutPiecesListed[static_cast<std::size_t>(RangeChecked(Pieces, 0, 3))];
      choice.ApartTenths = ApartTenths;
      choice.ApartRun = ApartRun;
      choice.Corner = Corner.size() == 1 ? Corner.front() : '\0';
      choice.Face = Face;
      outcome = ApplyCutChoice(FViewer, choice, English);
      words = outcome.Words;
    });
    emscripten::val made = Made(error, words);
    made.set("corner", outcome.Corner != 0 ? std::string(1, outcome.Corner) : std::string());
    made.set("face", outcome.Face);
    made.set("cornerText", outcome.CornerWords);
    made.set("faceText", outcome.FaceWords);
    const auto listed = [](const std::vector<std::string>& names) {
      emscripten::val list = emscripten::val::array();
      for (std::size_t k = 0; k < names.size(); ++k) list.set(k, names[k]);
      return list;
    };
    made.set("corners", listed(CutCornerNames(FViewer.View.SolidNo)));
    made.set("faces", listed(CutFaceNames(FViewer.View.SolidNo)));
    return made;
  }
  std::string PickCutPoint(int X, int Y) const { return ::PickCutPoint(FViewer, X, Y); }
  // The truncation family (FamilyChoice.h): at the t of slider position
  // Step (landing on the stops), or none; running there and back RunTicks
  // ticks each way (0 still); where it is now (-1 for none); its facts,
  // made into Text. The dual drawn over the solid.
  std::string ShowFamilyAtStep(int Step) {
    return Guarded([&] {
      const double t = FamilyTOfStep(FViewer.View.SolidNo, Step);
      FViewer.ChangeTasks([t](TTaskState& tasks) { ShowFamilyAt(tasks, t, tasks.FamilyRun); });
    });
  }
  // t as the dialog writes it, for the solid shown.
  std::string FamilyTDigits(double T) const { return ::FamilyTDigits(FViewer.View.SolidNo, T); }
  emscripten::val FamilyFacts(bool English) {
    std::string text;
    return Made(Guarded([&] {
                  const std::optional<double> t = FamilyTNow(FViewer.Tasks());
                  text = t ? FamilyFactsText(FViewer.View.SolidNo, *t, English) : "";
                }),
                text);
  }

  // The pose, the zoom and the tasks a link gives (ChosenView.h), set for
  // the first tick to show them; the panel's settings are the page's to set.
  std::string ShowLink(const std::string& Query) {
    return Guarded([&] { SetChosenTasks(FViewer, ViewOfLink(Query), true); });
  }
  // The link's query for all that is shown: the panel's view (an object as
  // linkOfView takes it) with the pose, the zoom and the tasks.
  std::string LinkOf(const emscripten::val& Panel) const {
    TChosenView view = ChosenOfPanel(Panel);
    ReadShownTasks(view, FViewer, view.Stopped.value_or(false));
    return LinkOfView(view);
  }

  // The nets the net dialog chooses (NetChoice.h), each sheet's SVG, one
  // after another in Sheets; what is wrong with the choice ("" for
  // nothing), in the language asked: an edge too long says the longest.
  // Choice: {paper: "a4"|"letter", edgeMm: 0 for the longest, glueNumbers,
  // faceMark, copies, allSolids}; the letters follow the menu's tick.
  std::string MakeNetSheets(const emscripten::val& Choice, bool English) {
    FSheets.clear();
    return Guarded([&] {
      TNetChoice choice;
      choice.Page.Paper = Choice["paper"].as<std::string>() == "letter" ? TPaper::Letter : TPaper::A4;
      choice.Page.EdgeMm = Choice["edgeMm"].as<double>();
      CarryTasksOntoNet(choice.Page, FViewer.Tasks(), FViewer.View.SolidNo);
      choice.Page.GlueNumbers = Choice["glueNumbers"].as<bool>();
      choice.Page.FaceMark = Choice["faceMark"].as<bool>();
      choice.Copies = Choice["copies"].as<int>();
      choice.AllSolids = Choice["allSolids"].as<bool>();
      if (!(choice.Page.EdgeMm >= 0 && choice.Page.EdgeMm <= MaxNetEdgeMm)) throw ERangeError();
      const std::string problem = NetChoiceProblem(FViewer.View.SolidNo, choice, English);
      if (!problem.empty()) throw std::runtime_error(problem);
      for (const TNetSheet& sheet : NetSheets(FViewer.View.SolidNo, choice, English))
        FSheets.push_back(NetPageSvg(sheet.Page, sheet.Caption));
    });
  }
  int Sheets() const { return static_cast<int>(FSheets.size()); }
  std::string Sheet(int Index) const { return FSheets.at(static_cast<std::size_t>(Index)); }

  // The views on an A4 sheet as SVG: {error, text}.
  emscripten::val ViewsSvg(double Turn, bool English) {
    std::string svg;
    return Made(Guarded([&] {
                  const int solid = FViewer.View.SolidNo;
                  const TNetPage page = LayOutViewsSheet(solid, Turn, TPaper::A4, FViewer.Tasks());
                  svg = NetPageSvg(page, ViewsCaption(solid, Turn, page.EdgeMm, English));
                }),
                svg);
  }

  // The string over the surface's dialog (PathWeb.h).
  emscripten::val ApplyPath(const emscripten::val& Fields, bool English) { return ApplyPathForPage(FViewer, Fields, English); }
  emscripten::val Path() const { return PathShownForPage(FViewer); }
  void EndPath() { EndPathForPage(FViewer); }
  // The moving points' dialog (MotionWeb.h).
  emscripten::val ApplyMotion(const emscripten::val& Fields, bool English) {
    return ApplyMotionForPage(FViewer, Fields, English);
  }
  emscripten::val Motion(bool English) const { return MotionShownForPage(FViewer, English); }
  std::string MotionTimeOfStep(int Step) const { return MotionTimeOfStepForPage(FViewer, Step); }
  void EndMotion() { EndMotionForPage(FViewer); }
  emscripten::val MotionGraph(const std::string& Kind, bool English) const {
    return MotionGraphForPage(FViewer, Kind, English);
  }

  // The shown solid to print as binary STL at the default edge
  // (SolidToPrint.h): {error, bytes}, the bytes valid until the next call.
  emscripten::val SolidPrintStl(bool English) {
    const std::string error = Guarded([&] {
      const TSolidToPrint print = SolidToPrint(FViewer.View.SolidNo, FViewer.Tasks().Cut, PrintEdgeMm, English);
      FStl = BinaryStl(print.Mesh, print.Title);
    });
    emscripten::val v = emscripten::val::object();
    v.set("error", error);
    v.set("bytes", error.empty() ? emscripten::val(emscripten::typed_memory_view(FStl.size(), FStl.data()))
                                 : emscripten::val::null());
    return v;
  }

private:
  // The picture's colours numbered as first met, into FPalette and FIndex.
  void IndexColors(const TCanvas& Canvas) {
    const auto w = static_cast<std::size_t>(Canvas.Width()), h = static_cast<std::size_t>(Canvas.Height());
    FIndex.resize(w * h);
    FRow.resize(w);
    FColors.Clear();
    for (std::size_t y = 0; y < h; ++y) {
      ReadCanvasRow(Canvas, static_cast<std::int32_t>(y), FRow.data());
      std::uint8_t* out = FIndex.data() + y * w;
      // A frame is mostly long runs of one colour: a run is one lookup and
      // one fill.
      for (std::size_t x = 0; x < w;) {
        const std::size_t end = EndOfRun(FRow.data(), x, w, FRow[x]);
        const int k = FColors.Add(FRow[x]);
        if (k < 0) throw std::runtime_error("more than 256 colours in a frame");
        std::memset(out + x, k, end - x);
        x = end;
      }
    }
    FPalette.clear();
    for (int k = 0; k < FColors.Count(); ++k) {
      const TColor c = FColors.ColorAt(k);
      FPalette.insert(FPalette.end(), {RedOf(c), GreenOf(c), BlueOf(c)});
    }
  }

  TViewer FViewer;
  bool FPageBlank = false;
  TOrbitStart FStart;
  std::unique_ptr<TOrbitAnimation> FAnimation;
  std::string FAnimationError;
  std::vector<std::uint32_t> FRgba;
  std::array<std::int32_t, 4> FChangedRect{};
  TColorIndex FColors;
  std::vector<TColor> FRow;
  std::vector<std::uint8_t> FIndex, FPalette;
  std::vector<std::string> FSheets;
  std::vector<std::uint8_t> FStl;
};

// The view a link asks for, as the panel's controls show it: an object with
// only the settings given (solid, outlines, color, fill: items; perspective,
// axes, stopped: booleans; lookAt: three positions; speed).
emscripten::val ViewOfLinkForPage(const std::string& Query) {
  const TChosenView view = ViewOfLink(Query);
  emscripten::val out = emscripten::val::object();
  const auto put = [&](const char* name, const auto& value) {
    if (value) out.set(name, *value);
  };
  put("solid", view.Solid);
  put("outlines", view.Outlines);
  put("color", view.Color);
  put("fill", view.Fill);
  put("perspective", view.Perspective);
  put("axes", view.Axes);
  put("speed", view.Speed);
  put("stopped", view.Stopped);
  put("lat", view.Lat);
  if (view.LookAt) {
    emscripten::val xyz = emscripten::val::array();
    for (int i = 0; i < 3; ++i) xyz.set(i, (*view.LookAt)[static_cast<std::size_t>(i)]);
    out.set("lookAt", xyz);
  }
  return out;
}

// The view the controls show (an object as above, every setting given).
TChosenView ChosenOfPanel(const emscripten::val& View) {
  TChosenView view;
  view.Solid = View["solid"].as<int>();
  view.Outlines = static_cast<std::uint8_t>(View["outlines"].as<int>());
  view.Color = View["color"].as<int>();
  view.Fill = View["fill"].as<int>();
  view.Perspective = View["perspective"].as<bool>();
  view.Axes = View["axes"].as<bool>();
  view.Speed = View["speed"].as<int>();
  view.Stopped = View["stopped"].as<bool>();
  view.LookAt = std::array<int, 3>{View["lookAt"][0].as<int>(), View["lookAt"][1].as<int>(), View["lookAt"][2].as<int>()};
  return view;
}

std::string LinkOfViewForPage(const emscripten::val& View) { return LinkOfView(ChosenOfPanel(View)); }

EMSCRIPTEN_BINDINGS(vorn) {
  emscripten::function("viewOfLink", &ViewOfLinkForPage);
  emscripten::function("linkOfView", &LinkOfViewForPage);
  emscripten::function("cutShiftDigits", &CutShiftDigits);
  emscripten::function("cutApartDigits", &CutApartDigits);
  emscripten::class_<TWheelSteps>("WheelSteps").constructor<>().function("add", &TWheelSteps::Add);
  emscripten::class_<TWebDragSteps>("DragSteps")
      .constructor<>()
      .function("start", &TWebDragSteps::Start)
      .function("moveTo", &TWebDragSteps::MoveTo)
      .class_function("stepPixels", &TWebDragSteps::StepPixels)
      .class_function("isClick", &TWebDragSteps::IsClick);
  emscripten::class_<TWebViewer>("Viewer")
      .constructor<>()
      .function("start", &TWebViewer::Start)
      .function("setPixelRatio", &TWebViewer::SetPixelRatio)
      .function("resize", &TWebViewer::Resize)
      .function("selectSolid", &TWebViewer::SelectSolid)
      .function("setShapeModes", &TWebViewer::SetShapeModes)
      .function("shapeModes", &TWebViewer::ShapeModes)
      .function("setColor", &TWebViewer::SetColor)
      .function("setPaint", &TWebViewer::SetPaint)
      .function("setAxes", &TWebViewer::SetAxes)
      .function("setLookAt", &TWebViewer::SetLookAt)
      .function("useParallel", &TWebViewer::UseParallel)
      .function("usePerspective", &TWebViewer::UsePerspective)
      .function("setOrbit", &TWebViewer::SetOrbit)
      .function("orbitLat", &TWebViewer::OrbitLat)
      .function("orbitLon", &TWebViewer::OrbitLon)
      .function("tick", &TWebViewer::Tick)
      .function("tickBack", &TWebViewer::TickBack)
      .function("turnBy", &TWebViewer::TurnBy)
      .function("zoomBy", &TWebViewer::ZoomBy)
      .function("resetZoom", &TWebViewer::ResetZoom)
      .function("resetView", &TWebViewer::ResetView)
      .function("zoomStep", &TWebViewer::ZoomStep)
      .function("setZoomFit", &TWebViewer::SetZoomFit)
      .function("zoomFits", &TWebViewer::ZoomFits)
      .function("redraw", &TWebViewer::Redraw)
      .function("hasPicture", &TWebViewer::HasPicture)
      .function("canvasCleared", &TWebViewer::CanvasCleared)
      .function("width", &TWebViewer::Width)
      .function("height", &TWebViewer::Height)
      .function("picture", &TWebViewer::Picture)
      .function("changedRect", &TWebViewer::ChangedRect)
      .function("takeChanges", &TWebViewer::TakeChanges)
      .function("animationStart", &TWebViewer::AnimationStart)
      .function("startAnimationAt", &TWebViewer::StartAnimationAt)
      .function("nextAnimationFrameIndexed", &TWebViewer::NextAnimationFrameIndexed)
      .function("animationError", &TWebViewer::AnimationError)
      .function("endAnimation", &TWebViewer::EndAnimation)
      .class_function("circleTicks", &TWebViewer::CircleTicks)
      .function("tasks", &TWebViewer::Tasks)
      .function("changeTasks", &TWebViewer::ChangeTasks)
      .function("showLink", &TWebViewer::ShowLink)
      .function("linkOf", &TWebViewer::LinkOf)
      .function("facts", &TWebViewer::Facts)
      .function("applyCut", &TWebViewer::ApplyCut)
      .function("pickCutPoint", &TWebViewer::PickCutPoint)
      .function("viewsSvg", &TWebViewer::ViewsSvg)
      .function("showFamilyAtStep", &TWebViewer::ShowFamilyAtStep)
      .function("familyTDigits", &TWebViewer::FamilyTDigits)
      .function("familyFacts", &TWebViewer::FamilyFacts)
      .function("countStep", &TWebViewer::CountStep)
      .function("countShown", &TWebViewer::CountShown)
      .function("endCount", &TWebViewer::EndCount)
      .function("cutSteps", &TWebViewer::CutSteps)
      .function("moveStep", &TWebViewer::MoveCutStep)
      .function("stepsSheet", &TWebViewer::StepsSheet)
      .function("makeNetSheets", &TWebViewer::MakeNetSheets)
      .function("sheets", &TWebViewer::Sheets)
      .function("sheet", &TWebViewer::Sheet)
      .function("solidPrintStl", &TWebViewer::SolidPrintStl)
      .function("applyPath", &TWebViewer::ApplyPath)
      .function("path", &TWebViewer::Path)
      .function("endPath", &TWebViewer::EndPath)
      .function("applyMotion", &TWebViewer::ApplyMotion)
      .function("motion", &TWebViewer::Motion)
      .function("motionTimeOfStep", &TWebViewer::MotionTimeOfStep)
      .function("endMotion", &TWebViewer::EndMotion)
      .function("motionGraph", &TWebViewer::MotionGraph);
}
