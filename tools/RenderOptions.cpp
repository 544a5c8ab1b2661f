#include "RenderOptions.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "ChosenView.h"
#include "CornerLetters.h"
#include "Frame.h"
#include "GifEncoder.h"
#include "MessageText.h"
#include "NumberText.h"
#include "MotionTask.h"
#include "NameSuffix.h"
#include "NetTrees.h"
#include "NetChoice.h"
#include "PanelForm.h"
#include "Section.h"
#include "SectionSteps.h"
#include "StepsSheet.h"
#include "SolidPrintFiles.h"
#include "SolidToPrint.h"
#include "SolidWords.h"
#include "SurfacePath.h"
#include "ViewNames.h"
#include "Version.h"

namespace {

// The help, wrapped by hand to fit 80 columns.
constexpr const char* HelpText =
    R"(Usage: vorn-render [OPTION]... -o FILE
Draws the frames the Vorn viewer would show and writes them as a PNG picture,
numbered PNG pictures or one animated GIF. Frames are consecutive timer ticks
on one surface, so what carries over from frame to frame shows as in the
window.

  -o, --output FILE    the file to write; its suffix chooses the format, .png
                       or .gif in any case; - is standard output
      --format NAME    png or gif: the format for -o - (default png)
      --solid NAME     tetrahedron, cube, octahedron, dodecahedron,
                       icosahedron, or 4, 6, 8, 12, 20 (default cube)
      --outline LIST   comma-separated: regular, truncated, midpoint, and
                       dual (the dual's edges over the solid) (default
                       regular)
      --color NAME     red, green, yellow, blue, magenta (or purple), cyan
                       (default red)
      --fill NAME      fill of the front faces: none, diagcross, cross
                       (default none)
      --axes           draw the axes
      --perspective    perspective projection (default parallel)
      --look-at X,Y,Z  the point looked at, each -1.00 to 1.00 (default 0,0,0)
      --lat DEG        orbit angle of the first frame, 0 to 359 (default 3)
      --lon DEG        orbit plane angle of the first frame, 0 to 359
                       (default 60)
      --size WxH       picture size, 1 to 16384 a side (default 525x500)
      --scale R        draw for a screen of R device pixels a pixel, 1 to 4,
                       fractions allowed (default 1): the solid R times
                       larger, lines R times wider rounded down to whole
                       pixels, never below one; with --size at a window's
                       device size, the picture the window shows there
      --frames N       consecutive frames, 1 to 14400 (default 1); a .gif
                       holds them all in one animation that loops forever;
                       with .png each frame is a file of its own, numbered
                       before the suffix: out-0001.png and on (five digits
                       from 10000 frames on)
      --delay MS       a GIF frame's delay in milliseconds, 20 to 655350
                       (default 50, the viewer's start speed); GIF counts
                       hundredths: frame n ends at n x MS rounded to the
                       nearest hundredth
      --unfold T       the regular solid opened by T (0 to 1) into its net;
                       further frames go on with the cycle the window's
                       unfolding shows (open, rest flat, fold, rest)
      --morph T        the truncation family at T instead of the outlines: 0
                       the solid, corners cut at T of the edges up to 0.5,
                       the faces shrinking beyond, 1 the dual; a T within a
                       millionth of a named stop (the truncated solid, the
                       truncated dual) is that stop; with --facts, its
                       shape's name, its exact t, counts and faces
      --morph-run N    with --morph in frames: the family runs from T to 1
                       and back, N ticks each way, 1 to 10000
      --letters        the corners' letters beside the solid (the cube
                       ABCD-EFGH), front corners bright, back ones dim, none
                       for the part a cut leaves out; with --unfold at every
                       place a corner is, with --morph only at 0 (the solid's
                       own corners); with --net, each corner's letter on
                       every face at it
      --dual           the dual's edges over the solid (as --outline ...,dual)
      --path X,Y       the shortest string over the surface from X to Y, each
                       a point as --cut's (A, AB:1/3), drawn over the solid,
                       whole or cut, yellow (cyan on a yellow solid), its ends
                       ringed; with --facts its exact length, its faces and
                       the edges it crosses with their ratios ("path" in JSON)
      --over F1,F2,... with --path: over this chain of faces instead, each by
                       its corners' letters (ABFE); refused where the straight
                       line leaves the chain or two faces share no edge
      --path-sheet     with --path and --net: instead of the net, a sheet of
                       the faces the string goes over unfolded, the string
                       straight across them, its exact length in the caption
      --count WHAT     corners, edges or faces of the solid shown (the
                       family's solid with --morph, a piece with --piece)
                       counted one at a time, ring by ring from the top:
                       those counted lit, the newest white with its letter
                       or number, the count at the top left, at the end
                       V-E+F=2 worked out; with --facts "count" in JSON
      --count-at N     with --count: how many are counted, 0 to 200 (more
                       than the solid has: all) (default 0)
      --count-run N    with --count in frames: one more counted every N
                       ticks, 1 to 600, to the end, a rest there and again
      --move P:A-B-C-D[@SPEED]  a point P moving from corner A along the
                       edges to B, C and D at SPEED (a decimal or fraction,
                       default 1) edges a second, or units a second with
                       --edge-length, and standing at D from then on; given
                       again for Q and R (at most 3). Drawn over the solid,
                       whole or cut, ringed with its letter, at --at, and
                       the graph of --figure beside it; its letter may
                       stand for a point of --cut or --path, where it is at
                       --at (it does not follow --move-run); with --facts each
                       point's edge and place, the figure's measure exactly
                       and the graph's pieces ("motion" in JSON)
      --edge-length L  with --move: the edge's length and unit, 6cm (a whole
                       length from 1 to 10000), for speeds and measures in it
      --figure LETTERS with --move: the figure through corners and points
                       (AEPQ): a length, a polygon's area or a solid's
                       volume, graphed against the time
      --at T           with --move: the time shown, seconds from 0 to the
                       last point's arrival, a decimal or a fraction (5/2)
      --move-run N     with --move in frames: the points run from --at to
                       the end in N ticks, 1 to 10000, and stand there
      --no-graph       with --move in frames: without the graph beside the
                       solid
      --graph          with --move and --figure: the graph alone instead,
                       -o NAME.svg, .pdf or .png (a sheet of 160 x 100 mm
                       with the time --at marked) or .csv (the values at
                       every time a point reaches a corner and between), in
                       --lang's words
      --zoom F         the picture zoomed by F, 0.25 to 8, to the nearest
                       of the viewer's steps of a third of an octave (1 the
                       start); fit: the solid filling nine tenths of the
                       picture's smaller side
      --link LINK      the view of a link of the Vorn page (the address, or
                       its part after '?'): its settings, pose, zoom and
                       tasks, as the page shows them; beside it only -o,
                       --format, --size, --scale, --frames and --delay

  --net                write the solid's net to print, cut and fold instead:
                       -o NAME.pdf, .svg or .png (at --dpi, which the PNG
                       tells); --solid all: the five nets, a page each
      --copies N       with --net: N copies of each net, 1 to 100, a page
                       each (several pages: .pdf only)
      --glue-numbers   with --net: each seam numbered on its tab and inside
                       the face it is glued to
      --no-face-mark   with --net: without the first face's mark
      --paper NAME     a4 or letter (default a4)
      --edge MM        the edge length in millimetres (default: the largest
                       that fits within 10 mm margins)
      --dpi N          a PNG net's resolution, 72 to 1200 (default 150)
      --net-number N   with --net or --unfold: net N of the solid's nets as
                       --nets lists them (0, the default: the designed net)
      --net-sheet NAME with --net: a sheet for the class instead: all (every
                       net of the tetrahedron, cube or octahedron, small and
                       numbered), quiz (nets mixed with shapes that are not,
                       then the answers) or corners (cards asking which
                       marks meet the lettered corner, then the answers; of
                       net --net-number alone where given); a page each in a
                       .pdf, or .svg and .png files numbered NAME-0001 …
  --nets               list the solid's nets instead, as --format json (the
                       default): {"nets": [{"number": 1, "cut": ["AB", …]}]},
                       each by the edges it cuts
  --facts              print the solid's facts instead (with the truncated
                       and midpoint outlines' counts as --outline names them)
      --format NAME    with --facts: text or json (default text)
      --cut P,Q,R      with --facts: the section of the solid by the plane
                       through three points, each a corner (A) or a point on
                       an edge, its corners and the way from the first as a
                       decimal (AB:0.25), a fraction (AB:1/3) or the ratio
                       AP:PB (AB:1:2); the corners are lettered as the
                       README shows (the cube ABCD-EFGH). With frames, the
                       solid drawn cut: the part on the centre's side kept,
                       the other dotted, the section white and hatched
      --steps          with --cut and --facts: the section's construction step
                       by step as a textbook draws it (join two points on a
                       face, parallel lines on parallel faces, extend an edge
                       to meet), numbered, or as "steps" in JSON; in frames,
                       drawn over the whole solid up to --step; with -o
                       NAME.svg or .pdf, a sheet of the steps, a picture
                       each with its words (--lang); for the plane through
                       the three points, not with --cut-shift
      --step N         with --steps in frames: the first N steps drawn (0 the
                       given points alone; default all, the section as cut)
      --guess          with --steps in frames: the given points alone, the
                       section hidden for the class to guess it first
      --cut-away NAME  with --cut in frames: the part cut away dotted or
                       hidden (default dotted)
      --cut-shift E    with --cut: the plane moved along its normal by E
                       edges, -1.5 to 1.5 in tenths (default 0)
      --piece NAME     with --cut in frames and the views: both (the two
                       pieces whole), 1 (the piece holding corner A, or the
                       first corner by letter off the plane) or 2 (the
                       other) alone
      --cut-apart E    with --cut in frames: the pieces pulled apart along
                       the plane's normal, E edges between them, 0 to 1 in
                       tenths (any between with --cut-apart-run)
      --cut-apart-run N  with --cut in frames: the pieces pulled apart to an
                       edge and back, N ticks each way, 1 to 10000, from
                       --cut-apart E widening
  -o NAME.stl, .3mf    a solid to print instead of frames: a closed mesh in
                       millimetres lying on a face on the build plate, as
                       binary STL or 3MF; with --cut the part kept (on the
                       centre's side, drawn bright) lying on its section, or
                       as --piece says: 1 or 2 alone, or both side by side
                       --cut-apart E edges apart (0.2 at least)
      --edge MM        with a solid to print: its edge, 1 to 1000 (default
                       40)
  --views              the solid's front view above its top view, resting on
                       a face: -o NAME.pdf, .svg or .png (at --dpi) on
                       --paper, or --format json to standard output
      --turn DEG       the solid turned about the vertical, -360 to 360
                       (default 0)
      --on-screen      with --views: frames of the views as the viewer shows
                       them in its picture, in the solid's colour, written
                       as any frames (-o .png or .gif, --size, --scale,
                       --frames, --delay, --color)
      --lang LANG      the net's and the views' caption and the facts: ja or
                       en (default ja)
  With --net, --facts or --views, the options only frames use are refused.
  -h, --help           show this help and exit
      --version        show the version and exit

Names may be given in any case. A value follows its option as the next
argument or after '=' (--solid=cube); a value that starts with '--', or with
'-' and a letter, must take the '=' form (--output=-x.png).

On a terminal, a run of more than a moment shows its progress on standard
error. Each file is written under a temporary name beside it and renamed when
complete.

Exit status: 0 when everything was written; 1 when a file could not be
written (the error says why; an existing file of that name is left as it
was, and numbered files written before stay complete); 2 for wrong options,
when nothing is written.
)";

// Name has to be in lower case, because Lookup lowers only the text it is given and then compares
// exactly.
struct TName {
  const char* Name;
  int Value;
};

constexpr TName Formats[] = {{"png", static_cast<int>(TPictureFormat::Png)},
                             {"gif", static_cast<int>(TPictureFormat::Gif)}};

// Changes A to Z only, whatever the locale; the bytes of other UTF-8 letters pass through
// untouched.
std::string Lowered(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Writes value only on a match, so a default already in it survives a failed lookup.
template <std::size_t N>
bool Lookup(const TName (&table)[N], const std::string& name, int& value) {
  const std::string lowered = Lowered(name);
  for (const TName& t : table)
    if (lowered == t.Name) {
      value = t.Value;
      return true;
    }
  return false;
}

template <std::size_t N>
std::string Choices(const TName (&table)[N]) {
  std::string names;
  for (const TName& t : table) names += (names.empty() ? "" : ", ") + std::string(t.Name);
  return names;
}

// A view's setting by its name (ViewNames.h).
bool Lookup(std::span<const TViewName> table, const std::string& name, int& value) {
  // Keeps the same contract as the table form above: value is untouched when the name is not
  // found.
  const std::optional<int> found = ValueOfName(table, name);
  if (found) value = *found;
  return found.has_value();
}
std::string Choices(std::span<const TViewName> table) { return NameList(table); }

// Numbers as every option and the link read them (NumberText.h).
bool ParseInt(const std::string& text, int lo, int hi, int& value) {
  const std::optional<int> whole = ReadWholeNumber(text);
  if (!whole || *whole < lo || *whole > hi) return false;
  value = *whole;
  return true;
}

bool ParseDouble(const std::string& raw, double& value) {
  const std::optional<double> number = ReadNumber(raw);
  if (number) value = *number;
  return number.has_value();
}

// The parts become strings because Lookup, ParseInt and ParseDouble take std::string.
std::vector<std::string> Split(const std::string& text, char separator) {
  const std::vector<std::string_view> parts = SplitAt(text, separator);
  return {parts.begin(), parts.end()};
}

std::string Bad(const std::string& option, const std::string& want, const std::string& got) {
  return option + ": expected " + want + ", got " + QuotedForMessage(got);
}

// The options; Short is the one-letter form, if any.
enum TOptionId {
  OptOutput, OptFormat, OptSolid, OptOutline, OptColor, OptFill, OptAxes, OptPerspective, OptLookAt, OptLat,
  OptLon, OptSize, OptScale, OptFrames, OptDelay, OptUnfold, OptNet, OptPaper, OptEdge, OptDpi, OptFacts, OptLang,
  OptCut, OptCutAway, OptViews, OptTurn, OptOnScreen, OptLetters, OptMorph, OptMorphRun, OptCopies, OptGlueNumbers, OptNoFaceMark, OptZoom, OptCutShift, OptDual, OptLink, OptPiece, OptCutApart, OptCutApartRun, OptNets, OptNetNumber, OptNetSheet, OptSteps, OptStep, OptGuess, OptPath, OptOver, OptPathSheet, OptMove, OptEdgeLength, OptFigure, OptAt, OptMoveRun, OptNoGraph, OptGraph, OptHelp, OptVersion,
  OptCount, OptCountAt, OptCountRun,
  OptionCount
};

// Long is written without its dashes, and Short is 0 where there is no one-letter form. TakesValue
// decides whether the parser uses up the argument that follows.
struct TOption {
  TOptionId Id;
  const char* Long;
  char Short;
  bool TakesValue;
};

constexpr TOption Options[] = {
    {OptOutput, "output", 'o', true},    {OptFormat, "format", 0, true},    {OptSolid, "solid", 0, true},
    {OptOutline, "outline", 0, true},    {OptColor, "color", 0, true},      {OptFill, "fill", 0, true},
    {OptAxes, "axes", 0, false},         {OptPerspective, "perspective", 0, false},
    {OptLookAt, "look-at", 0, true},     {OptLat, "lat", 0, true},          {OptLon, "lon", 0, true},
    {OptSize, "size", 0, true},          {OptScale, "scale", 0, true},      {OptFrames, "frames", 0, true},
    {OptDelay, "delay", 0, true},        {OptUnfold, "unfold", 0, true},    {OptNet, "net", 0, false},
    {OptPaper, "paper", 0, true},        {OptEdge, "edge", 0, true},        {OptDpi, "dpi", 0, true},
    {OptFacts, "facts", 0, false},       {OptLang, "lang", 0, true},        {OptCut, "cut", 0, true},
    {OptCutAway, "cut-away", 0, true},
    {OptViews, "views", 0, false},       {OptTurn, "turn", 0, true},        {OptOnScreen, "on-screen", 0, false},
    {OptLetters, "letters", 0, false},   {OptMorph, "morph", 0, true},      {OptMorphRun, "morph-run", 0, true},
    {OptCopies, "copies", 0, true},      {OptGlueNumbers, "glue-numbers", 0, false},
    {OptNoFaceMark, "no-face-mark", 0, false},
    {OptZoom, "zoom", 0, true},          {OptCutShift, "cut-shift", 0, true}, {OptDual, "dual", 0, false},
    {OptLink, "link", 0, true},
    {OptPiece, "piece", 0, true},        {OptCutApart, "cut-apart", 0, true},
    {OptCutApartRun, "cut-apart-run", 0, true},
    {OptNets, "nets", 0, false},         {OptNetNumber, "net-number", 0, true},
    {OptNetSheet, "net-sheet", 0, true},
    {OptSteps, "steps", 0, false},       {OptStep, "step", 0, true},        {OptGuess, "guess", 0, false},
    {OptPath, "path", 0, true},        {OptOver, "over", 0, true},
    {OptPathSheet, "path-sheet", 0, false},
    {OptMove, "move", 0, true},         {OptEdgeLength, "edge-length", 0, true},
    {OptFigure, "figure", 0, true},     {OptAt, "at", 0, true},            {OptMoveRun, "move-run", 0, true},
    {OptNoGraph, "no-graph", 0, false}, {OptGraph, "graph", 0, false},
    {OptHelp, "help", 'h', false},       {OptVersion, "version", 0, false},
    {OptCount, "count", 0, true},        {OptCountAt, "count-at", 0, true}, {OptCountRun, "count-run", 0, true},
};

// Gives the name as messages show it: "-o/--output" with a short form, "--size" without one.
std::string NameOf(const TOption& o) {
  return o.Short != 0 ? std::string("-") + o.Short + "/--" + o.Long : std::string("--") + o.Long;
}

// Whether an argument reads as an option rather than as a value: "--name"
// or "-" and a letter. Values such as "-", "-1,0,0" and "-0.5" are values.
bool LooksLikeOption(const std::string& arg) {
  if (arg.size() > 2 && arg[0] == '-' && arg[1] == '-') return true;
  return arg.size() >= 2 && arg[0] == '-' && ((arg[1] >= 'a' && arg[1] <= 'z') || (arg[1] >= 'A' && arg[1] <= 'Z'));
}

// The values given, by option; checked once all are known.
struct TGiven {
  bool Seen[OptionCount] = {};
  std::string Value[OptionCount];
  std::vector<std::string> Moves;  // --move, given once a point
};

// The value of one of the view's settings, read as a link reads it
// (ChosenView.h), so that both take the same words and ranges.
std::string ChooseFromOption(TChosenView& View, const char* Name, const std::string& Value) {
  const std::string wanted = ChooseSetting(View, Name, Value);
  return wanted.empty() ? "" : Bad(std::string("--") + Name, wanted, Value);
}

// --path X,Y and --over F1,F2,…: the two points as the cut's, the faces by
// their letters, the path worked out to refuse one that is none.
std::string ReadPathOption(int SolidNo, const std::string& Points, const std::string* Over, std::optional<TPathState>& Path,
                           const TMotionState* Motion) {
  const std::vector<std::string> ends = Split(Points, ',');
  if (ends.size() != 2)
    return Bad("--path", "two points X,Y, each a corner (A) or a point on an edge (AB:0.25, AB:1/3 or AB:1:2)", Points);
  TPathState path;
  path.SolidNo = SolidNo;
  for (std::size_t i = 0; i < 2; ++i) {
    const TCutPointText point = ReadPointAt(SolidNo, ends[i], Motion);
    if (!point.Error.empty())
      return point.Error.starts_with("a corner") ? Bad("--path", point.Error, ends[i])
                                                 : "--path: " + QuotedForMessage(ends[i]) + " " + point.Error;
    (i == 0 ? path.From : path.To) = point.Point;
  }
  if (Over != nullptr) {
    const std::vector<std::string> faces = Split(*Over, ',');
    if (faces.size() > static_cast<std::size_t>(MaxPathFaces))
      return Bad("--over", "at most " + std::to_string(MaxPathFaces) + " faces F1,F2,… by their corners' letters (ABFE)", *Over);
    for (const std::string& name : faces) {
      const int face = FaceNamed(SolidNo, name);
      if (face < 0) return "--over: " + QuotedForMessage(name) + " is no face of the " + SolidName(SolidNo, true);
      path.Faces[static_cast<std::size_t>(path.FaceCount++)] = face;
    }
  }
  if (const TSurfacePath worked = SurfacePathOf(path); !worked.Error.empty())
    return (Over != nullptr ? "--over: " : "--path: ") + worked.Error;
  Path = path;
  return "";
}

// --move and what goes with it, read as the link reads its words, the
// link's words in a message named as the options.
std::string ReadMoveOptions(const TGiven& g, int SolidNo, std::optional<TMotionState>& Motion) {
  TMotionWords words;
  for (const std::string& point : g.Moves)
    if (const std::string bad = AddMovingPointWords(words, point); !bad.empty()) return Bad("--move", bad, point);
  words.Edge = g.Value[OptEdgeLength];
  words.Figure = g.Value[OptFigure];
  words.At = g.Value[OptAt];
  if (g.Seen[OptEdgeLength] && words.Edge.empty()) return Bad("--edge-length", "a whole length from 1 to 10000 and its unit (6cm)", words.Edge);
  if (g.Seen[OptFigure] && words.Figure.size() < 2) return Bad("--figure", "the figure's corners and points (AEPQ)", words.Figure);
  if (g.Seen[OptAt] && words.At.empty()) return Bad("--at", "seconds from 0, a decimal (2.5) or a fraction (5/2)", words.At);
  if (g.Seen[OptMoveRun] && !ParseInt(g.Value[OptMoveRun], 1, MaxMotionRun, words.Run))
    return Bad("--move-run", "ticks from 1 to " + std::to_string(MaxMotionRun), g.Value[OptMoveRun]);
  words.Graph = !g.Seen[OptNoGraph];
  const TMotionRead read = MotionOfWords(SolidNo, words);
  if (!read.Error.empty()) {
    // The link's words for the options': move-figure: … is --figure: ….
    constexpr std::array<std::array<const char*, 2>, 4> names{
        {{"move-edge: ", "--edge-length: "}, {"move-figure: ", "--figure: "}, {"move-at: ", "--at: "}, {"move-run: ", "--move-run: "}}};
    for (const auto& [word, option] : names)
      if (read.Error.starts_with(word)) return option + read.Error.substr(std::string_view(word).size());
    return "--" + read.Error;
  }
  Motion = read.Motion;
  return "";
}

std::string Interpret(const TGiven& g, TRenderOptions& o) {
  const auto has = [&](TOptionId id) { return g.Seen[id]; };
  const auto value = [&](TOptionId id) -> const std::string& { return g.Value[id]; };
  if (has(OptLink)) {
    // The link says the whole view; beside it only how the frames are made.
    for (const TOption& option : Options)
      if (has(option.Id) && option.Id != OptLink && option.Id != OptOutput && option.Id != OptFormat &&
          option.Id != OptSize && option.Id != OptScale && option.Id != OptFrames && option.Id != OptDelay)
        return NameOf(option) + " is for the link to say, not beside --link";
    const TChosenView link = ViewOfLink(value(OptLink));
    o.Link = link;
    if (link.Solid) o.SolidNo = *link.Solid + 1;
    if (link.Outlines) {
      o.ShapeModes = {};
      for (int m = 0; m < 3; ++m)
        if ((*link.Outlines >> m) & 1) o.ShapeModes.Include(static_cast<TShapeMode>(m));
    }
    if (link.Color) o.ColorNo = *link.Color + 1;
    if (link.Fill) o.PaintNo = *link.Fill;
    if (link.Perspective) o.Perspective = *link.Perspective;
    if (link.LookAt) o.LookAt = {(*link.LookAt)[0] / 100.0, (*link.LookAt)[1] / 100.0, (*link.LookAt)[2] / 100.0};
    if (link.Axes) o.Axes = *link.Axes;
    // A frame lasts the timer's interval, or a GIF's shortest.
    if (link.Speed) o.DelayMs = std::max(*link.Speed, TGifWriter::MinDelayMs);
  }
  TChosenView chosen;
  if (has(OptZoom)) {
    if (const std::string bad = ChooseFromOption(chosen, "zoom", value(OptZoom)); !bad.empty()) return bad;
    o.ZoomStep = chosen.Zoom.value_or(0);
    o.ZoomFit = chosen.ZoomFit.value_or(false);
  }
  if (has(OptCutShift)) {
    if (!has(OptCut)) return "--cut-shift is for --cut";
    if (const std::string bad = ChooseFromOption(chosen, "cut-shift", value(OptCutShift)); !bad.empty()) return bad;
    o.CutShiftTenths = *chosen.CutShift;
  }
  if (has(OptDual)) o.Dual = true;
  if (has(OptSolid) && Lowered(value(OptSolid)) == "all") {
    if (!has(OptNet)) return "--solid all is for --net";
    o.AllSolids = true;
    o.SolidNo = 1;
  } else if (has(OptSolid) && !Lookup(SolidNames(), value(OptSolid), o.SolidNo)) {
    return Bad("--solid", "one of " + Choices(SolidNames()) + (has(OptNet) ? ", all" : ""), value(OptSolid));
  }
  for (const TOptionId id : {OptCopies, OptGlueNumbers, OptNoFaceMark})
    if (has(id) && !has(OptNet)) return NameOf(Options[id]) + " is for --net";
  if (has(OptOutline)) {
    o.ShapeModes = {};
    for (const std::string& name : Split(value(OptOutline), ',')) {
      int mode = 0;
      if (Lowered(name) == "dual") {
        o.Dual = true;
        continue;
      }
      if (!Lookup(OutlineNames(), name, mode))
        return Bad("--outline", "a comma-separated list of " + Choices(OutlineNames()) + ", dual", value(OptOutline));
      o.ShapeModes.Include(static_cast<TShapeMode>(mode));
    }
    // The dual alone is drawn over the regular outline, as with no mark.
    if (o.ShapeModes.IsEmpty()) o.ShapeModes.Include(TShapeMode::Regular);
  }
  if (has(OptColor) && !Lookup(ColorNames(), value(OptColor), o.ColorNo))
    return Bad("--color", "one of " + Choices(ColorNames()), value(OptColor));
  if (has(OptFill) && !Lookup(FillNames(), value(OptFill), o.PaintNo))
    return Bad("--fill", "one of " + Choices(FillNames()), value(OptFill));
  if (has(OptAxes)) o.Axes = true;
  if (has(OptPerspective)) o.Perspective = true;
  if (has(OptLookAt)) {
    const std::vector<std::string> parts = Split(value(OptLookAt), ',');
    double xyz[3] = {};
    bool good = parts.size() == 3;
    for (std::size_t i = 0; good && i < 3; ++i)
      good = ParseDouble(parts[i], xyz[i]) && std::isfinite(xyz[i]) && xyz[i] >= -1.0 && xyz[i] <= 1.0;
    if (!good) return Bad("--look-at", "X,Y,Z each from -1.00 to 1.00", value(OptLookAt));
    o.LookAt = {xyz[0], xyz[1], xyz[2]};
  }
  if (has(OptLat) && !ParseInt(value(OptLat), 0, 359, o.Lat))
    return Bad("--lat", "an integer from 0 to 359", value(OptLat));
  if (has(OptLon) && !ParseInt(value(OptLon), 0, 359, o.Lon))
    return Bad("--lon", "an integer from 0 to 359", value(OptLon));
  if (has(OptSize)) {
    std::string size = Lowered(value(OptSize));
    const std::vector<std::string> wh = Split(size, 'x');
    if (wh.size() != 2 || !ParseInt(wh[0], 1, 16384, o.Width) || !ParseInt(wh[1], 1, 16384, o.Height))
      return Bad("--size", "WxH with sides from 1 to 16384", value(OptSize));
  }
  if (has(OptScale) &&
      !(ParseDouble(value(OptScale), o.Scale) && std::isfinite(o.Scale) && o.Scale >= 1.0 && o.Scale <= 4.0))
    return Bad("--scale", "a number from 1 to 4", value(OptScale));
  if (has(OptFrames) && !ParseInt(value(OptFrames), 1, 14400, o.Frames))
    return Bad("--frames", "an integer from 1 to 14400", value(OptFrames));
  if (has(OptDelay) && !ParseInt(value(OptDelay), TGifWriter::MinDelayMs, TGifWriter::MaxDelayMs, o.DelayMs))
    return Bad("--delay", "milliseconds from 20 to 655350", value(OptDelay));
  if (has(OptUnfold)) {
    if (!ParseDouble(value(OptUnfold), o.Unfold) || !std::isfinite(o.Unfold) || o.Unfold < 0 || o.Unfold > 1)
      return Bad("--unfold", "a number from 0 to 1", value(OptUnfold));
  }
  if (has(OptMorph)) {
    if (!ParseDouble(value(OptMorph), o.Morph) || !std::isfinite(o.Morph) || o.Morph < 0 || o.Morph > 1)
      return Bad("--morph", "a number from 0 to 1", value(OptMorph));
    for (const TOptionId id : {OptNet, OptViews, OptCut, OptUnfold, OptDual})
      if (has(id)) return "--morph and " + NameOf(Options[id]) + ": one at a time";
    if (has(OptOutline)) return "--outline is not for --morph: the family takes the outlines' place";
  }
  if (has(OptMorphRun)) {
    if (!has(OptMorph) || has(OptFacts)) return "--morph-run is for --morph in frames";
    if (!ParseInt(value(OptMorphRun), 1, 10000, o.MorphRun))
      return Bad("--morph-run", "ticks from 1 to 10000", value(OptMorphRun));
  }
  if (o.Dual && has(OptUnfold)) return (has(OptDual) ? "--dual" : "--outline dual") + std::string(" and --unfold: one at a time");
  if (has(OptLang)) {
    const std::string lang = Lowered(value(OptLang));
    if (lang != "ja" && lang != "en") return Bad("--lang", "ja or en", value(OptLang));
    o.English = lang == "en";
  }
  if (has(OptNets)) {
    // The listing is of the solid alone, as text to standard output.
    for (const TOption& option : Options)
      if (has(option.Id) && option.Id != OptNets && option.Id != OptSolid && option.Id != OptFormat)
        return NameOf(option) + " is not for --nets";
    if (has(OptFormat) && Lowered(value(OptFormat)) != "json") return Bad("--format", "json with --nets", value(OptFormat));
    o.Work = TRenderOptions::Nets;
    return "";
  }
  if (has(OptNetNumber)) {
    if (!has(OptNet) && !has(OptUnfold)) return "--net-number is for --net and --unfold";
    if (o.AllSolids) return "--net-number is for one solid's net, not for --solid all";
    const int count = NetCount(o.SolidNo);
    if (!ParseInt(value(OptNetNumber), 0, count, o.NetNumber))
      return Bad("--net-number", "a net's number from 0 (the designed net) to " + std::to_string(count) + " of the " +
                                     SolidName(o.SolidNo, true),
                 value(OptNetNumber));
  }
  if (has(OptNetSheet)) {
    if (!has(OptNet)) return "--net-sheet is for --net";
    const std::string kind = Lowered(value(OptNetSheet));
    if (kind != "all" && kind != "quiz" && kind != "corners") return Bad("--net-sheet", "all, quiz or corners", value(OptNetSheet));
    o.NetSheet = kind == "all" ? TClassSheet::AllNets : kind == "quiz" ? TClassSheet::Quiz : TClassSheet::Corners;
    if (o.AllSolids) return "--net-sheet is for one solid, not for --solid all";
    for (const TOptionId id : {OptCopies, OptGlueNumbers, OptNoFaceMark, OptEdge, OptLetters, OptCut})
      if (has(id)) return NameOf(Options[id]) + " is not for --net-sheet";
    if (has(OptNetNumber) && *o.NetSheet != TClassSheet::Corners) return "--net-number is for --net-sheet corners, not " + kind;
    if (const std::string problem = ClassSheetProblem(o.SolidNo, *o.NetSheet, true); !problem.empty())
      return "--net-sheet " + kind + ": " + problem;
  }
  if (has(OptNet) + has(OptFacts) + has(OptViews) > 1) return "--net, --facts and --views: one at a time";
  // One rule for every kind of file: a suffix alone would be a hidden file.
  if (has(OptOutput) && IsSuffixAlone(value(OptOutput)))
    return "-o/--output: " + QuotedForMessage(value(OptOutput)) + " is a suffix alone; put a name before it";
  // A solid to print is the solid alone, as a net is.
  const bool solidPrint = has(OptOutput) && !has(OptNet) && !has(OptFacts) && !has(OptViews) &&
                          SolidPrintFormatOfName(value(OptOutput)).has_value();
  // The construction's sheet: --steps to a .svg or .pdf (a .png is a frame).
  const TNetFormat stepsFormat =
      has(OptOutput) ? NetFormatOfName(value(OptOutput)).value_or(TNetFormat::Png) : TNetFormat::Png;
  const bool stepsSheet = has(OptSteps) && !has(OptFacts) && !has(OptNet) && !has(OptViews) &&
                          stepsFormat != TNetFormat::Png;
  if (has(OptEdge) && !has(OptNet) && !solidPrint) return "--edge is for --net and a solid to print (-o .stl or .3mf)";
  for (const TOptionId id : {OptPaper, OptDpi})
    if (has(id) && !has(OptNet) && !has(OptViews)) return NameOf(Options[id]) + " is for --net and --views";
  if (has(OptTurn) && !has(OptViews)) return "--turn is for --views";
  // A cut goes onto one solid's net: the others have their own corners.
  if (has(OptCut) && o.AllSolids) return "--cut is for one solid's net, not for --solid all";
  o.Letters = has(OptLetters);
  if (has(OptOnScreen)) {
    if (!has(OptViews)) return "--on-screen is for --views";
    // The views in the picture take the picture's options that they use.
    for (const TOptionId id : {OptOutline, OptFill, OptAxes, OptPerspective, OptLookAt, OptLat, OptLon, OptUnfold,
                               OptLetters, OptPaper, OptDpi, OptLang, OptDual})
      if (has(id)) return NameOf(Options[id]) + " is not for --views --on-screen";
    o.ViewsOnScreen = true;
    if (has(OptTurn) && !(ParseDouble(value(OptTurn), o.Turn) && std::isfinite(o.Turn) && std::abs(o.Turn) <= 360))
      return Bad("--turn", "degrees from -360 to 360", value(OptTurn));
  } else if (has(OptNet) || has(OptFacts) || has(OptViews)) {
    // A net, the facts and the views are of the solid alone: what only the
    // frames use would be ignored, so it is refused.
    const std::string work = has(OptNet) ? "--net" : has(OptFacts) ? "--facts" : "--views";
    for (const TOptionId id : {OptColor, OptFill, OptAxes, OptPerspective, OptLookAt, OptLat, OptLon, OptSize,
                               OptScale, OptFrames, OptDelay, OptUnfold, OptZoom})
      if (has(id)) return NameOf(Options[id]) + " is for frames, not for " + work;
    if (has(OptLetters) && !has(OptNet)) return "--letters is for frames and --net, not for " + work;
    for (const TOptionId id : {OptOutline, OptFormat, OptDual})
      if (has(id) && has(OptNet)) return NameOf(Options[id]) + " is not for --net";
    if (has(OptDual) && has(OptViews)) return "--dual is not for --views";
    if (has(OptOutline) && has(OptViews)) return "--outline is not for --views";
  } else if (has(OptLang) && !solidPrint && !has(OptGraph) && !stepsSheet) {
    return "--lang is for --net, --facts, --views, --graph and a solid to print";
  }
  if (has(OptCutAway)) {
    if (!has(OptCut) || has(OptFacts) || has(OptNet) || has(OptViews)) return "--cut-away is for --cut in frames";
    const std::string away = Lowered(value(OptCutAway));
    if (away != "dotted" && away != "hidden") return Bad("--cut-away", "dotted or hidden", value(OptCutAway));
    o.CutAway = away == "dotted" ? TCutAway::Dotted : TCutAway::Hidden;
  }
  // The views show one piece alone too, but never pulled apart.
  for (const TOptionId id : {OptPiece, OptCutApart, OptCutApartRun})
    if (has(id) && (!has(OptCut) || has(OptFacts) || has(OptNet) || (has(OptViews) && id != OptPiece)))
      return NameOf(Options[id]) + " is for --cut in frames";
  if (has(OptPiece)) {
    if (const std::string bad = ChooseFromOption(chosen, "cut-piece", value(OptPiece)); !bad.empty())
      return Bad("--piece", "both, 1 or 2", value(OptPiece));
    o.CutPieces = *chosen.CutPiece;
  }
  if (has(OptCutApartRun)) {
    if (const std::string bad = ChooseFromOption(chosen, "cut-apart-run", value(OptCutApartRun)); !bad.empty())
      return bad;
    o.CutApartRun = *chosen.CutApartRun;
  }
  if (has(OptCutApart)) {
    if (const std::string bad = ChooseFromOption(chosen, "cut-apart", value(OptCutApart)); !bad.empty()) return bad;
    o.CutApart = *chosen.CutApart;
    // Still, the gap is one of the slider's tenths.
    const double tenths = o.CutApart * CutApartSteps;
    if (o.CutApartRun == 0 && std::abs(tenths - std::round(tenths)) > 1e-9)
      return Bad("--cut-apart", "edges from 0 to 1 in tenths (any between with --cut-apart-run)", value(OptCutApart));
  }
  if (has(OptCut)) {
    const std::vector<std::string> points = Split(value(OptCut), ',');
    const std::string want = "three points P,Q,R, each a corner (A) or a point on an edge (AB:0.25, AB:1/3 or AB:1:2)";
    if (points.size() != 3) return Bad("--cut", want, value(OptCut));
    // A moving point's letter is where it stands at --at.
    std::optional<TMotionState> moving;
    if (has(OptMove)) ReadMoveOptions(g, o.SolidNo, moving);
    for (std::size_t i = 0; i < 3; ++i) {
      const TCutPointText point = ReadPointAt(o.SolidNo, points[i], moving ? &*moving : nullptr);
      if (!point.Error.empty())
        return point.Error.starts_with("a corner") ? Bad("--cut", point.Error, points[i])
                                                   : "--cut: " + QuotedForMessage(points[i]) + " " + point.Error;
      o.Cut[i] = point.Point;
    }
    const TSectionResult section = CutSolid(o.SolidNo, o.Cut, o.CutShiftTenths / 10.0);
    if (!section.Error.empty()) return "--cut: " + section.Error;
    o.HasCut = true;
  }
  for (const TOptionId id : {OptStep, OptGuess})
    if (has(id) && (!has(OptSteps) || has(OptFacts))) return NameOf(Options[id]) + " is for --steps in frames";
  if (has(OptSteps)) {
    const bool frames = !has(OptFacts) && !has(OptNet) && !has(OptNets) && !has(OptViews) && !solidPrint;
    if (!has(OptCut) || !(has(OptFacts) || frames)) return "--steps is for --cut with --facts or in frames";
    if (has(OptCutShift))
      return "--steps is for the plane through the three points: the construction is not for --cut-shift";
    o.Steps = true;
    const int count = static_cast<int>(SectionSteps(o.SolidNo, o.Cut).Steps.size());
    if (stepsSheet) {
      for (const TOptionId id : {OptStep, OptGuess})
        if (has(id)) return NameOf(Options[id]) + " is for --steps in frames, not for the steps' sheet";
      if (count + 1 > StepsSheetMostPictures)
        return "--steps: " + std::to_string(count) + " steps are more than a sheet holds";
      o.Work = TRenderOptions::StepsSheet;
      o.Output = value(OptOutput);
      o.NetFormat = stepsFormat;
      return "";
    }
    if (has(OptStep) && !ParseInt(value(OptStep), 0, count, o.StepShown))
      return Bad("--step", "a step from 0 to " + std::to_string(count) + ", the construction's steps", value(OptStep));
    o.Guess = has(OptGuess);
  }
  if (has(OptOver) && !has(OptPath)) return "--over is for --path";
  if (has(OptPath)) {
    // The path goes over the solid, cut or whole, and onto its net, not
    // where a picture takes the solid's place.
    for (const TOptionId id : {OptNets, OptNetSheet, OptViews, OptUnfold, OptMorph})
      if (has(id)) return "--path goes over the solid: not with " + NameOf(Options[id]);
    if (o.AllSolids) return "--path is for one solid, not for --solid all";
    std::optional<TMotionState> moving;
    if (has(OptMove)) ReadMoveOptions(g, o.SolidNo, moving);
    if (const std::string bad = ReadPathOption(o.SolidNo, value(OptPath), has(OptOver) ? &value(OptOver) : nullptr, o.Path,
                                               moving ? &*moving : nullptr);
        !bad.empty())
      return bad;
  }
  if (has(OptPathSheet)) {
    if (!has(OptPath) || !has(OptNet)) return "--path-sheet is for --path with --net";
    for (const TOptionId id : {OptCopies, OptGlueNumbers, OptNoFaceMark, OptLetters, OptCut, OptNetNumber})
      if (has(id)) return NameOf(Options[id]) + " is not for --path-sheet";
    o.PathSheet = true;
  }
  for (const TOptionId id : {OptEdgeLength, OptFigure, OptAt, OptMoveRun, OptNoGraph, OptGraph})
    if (has(id) && !has(OptMove)) return NameOf(Options[id]) + " is for --move";
  if (has(OptMove)) {
    // The points go over the solid, cut or whole, as the path does.
    for (const TOptionId id : {OptNet, OptNets, OptViews, OptUnfold, OptMorph})
      if (has(id)) return "--move goes over the solid: not with " + NameOf(Options[id]);
    if (o.AllSolids) return "--move is for one solid, not for --solid all";
    if (has(OptFacts))
      for (const TOptionId id : {OptMoveRun, OptNoGraph})
        if (has(id)) return NameOf(Options[id]) + " is for --move in frames";
    if (has(OptGraph)) {
      // The graph alone: of the figure's measure, on a sheet or as values.
      if (!has(OptFigure)) return "--graph is for --move with --figure: the graph is of its measure";
      for (const TOptionId id : {OptFacts, OptColor, OptFill, OptAxes, OptPerspective, OptLookAt, OptLat, OptLon,
                                 OptSize, OptScale, OptFrames, OptDelay, OptZoom, OptOutline, OptDual, OptLetters,
                                 OptCut, OptCutShift, OptCutAway, OptPiece, OptCutApart, OptCutApartRun, OptSteps,
                                 OptPath, OptOver, OptMoveRun, OptNoGraph, OptFormat, OptPaper, OptDpi, OptEdge})
        if (has(id)) return NameOf(Options[id]) + " is not for --graph";
    }
    if (const std::string bad = ReadMoveOptions(g, o.SolidNo, o.Motion); !bad.empty()) return bad;
    if (has(OptGraph)) {
      o.Work = TRenderOptions::Graph;
      if (has(OptLang)) {
        const std::string lang = Lowered(value(OptLang));
        if (lang != "ja" && lang != "en") return Bad("--lang", "ja or en", value(OptLang));
        o.English = lang == "en";
      }
      if (!has(OptOutput)) return "-o/--output: a file for the graph is required (.svg, .pdf, .png or .csv)";
      o.Output = value(OptOutput);
      if (o.Output.empty()) return "-o/--output: the file name is empty";
      if (!IsUtf8(o.Output)) return "-o/--output: the file name is not UTF-8: " + QuotedForMessage(o.Output);
      const std::optional<TNetFormat> sheet = NetFormatOfName(o.Output);
      o.GraphCsv = !sheet && Lowered(o.Output).ends_with(".csv");
      if (!sheet && !o.GraphCsv)
        return "-o/--output: " + QuotedForMessage(o.Output) + " is no name for the graph; use .svg, .pdf, .png or .csv";
      if (sheet) o.NetFormat = *sheet;
      return "";
    }
  }
  for (const TOptionId id : {OptCountAt, OptCountRun})
    if (has(id) && !has(OptCount)) return NameOf(Options[id]) + " is for --count";
  if (has(OptCount)) {
    // The count is of the solid the picture shows where it stands.
    for (const TOptionId id : {OptNet, OptViews, OptUnfold})
      if (has(id)) return "--count counts the solid shown: not with " + NameOf(Options[id]);
    if (solidPrint) return "--count is for frames and --facts, not for a solid to print";
    if (has(OptCountRun) && has(OptFacts)) return "--count-run is for --count in frames";
    TChosenView counting;
    for (const auto& [id, name] : {std::pair{OptCount, "count"}, std::pair{OptCountAt, "count-at"}, std::pair{OptCountRun, "count-run"}})
      if (has(id))
        if (const std::string bad = ChooseFromOption(counting, name, value(id)); !bad.empty()) return bad;
    o.Count = TCountState{*counting.Count, counting.CountAt.value_or(0), counting.CountRun.value_or(0), 0};
  }
  if (has(OptViews) && !o.ViewsOnScreen) {
    o.Work = TRenderOptions::Views;
    if (has(OptTurn) && !(ParseDouble(value(OptTurn), o.Turn) && std::isfinite(o.Turn) && std::abs(o.Turn) <= 360))
      return Bad("--turn", "degrees from -360 to 360", value(OptTurn));
    if (has(OptPaper)) {
      const std::string paper = Lowered(value(OptPaper));
      if (paper != "a4" && paper != "letter") return Bad("--paper", "a4 or letter", value(OptPaper));
      o.Paper = paper == "a4" ? TPaper::A4 : TPaper::Letter;
    }
    if (has(OptDpi) && !ParseInt(value(OptDpi), 72, 1200, o.Dpi)) return Bad("--dpi", "an integer from 72 to 1200", value(OptDpi));
    if (has(OptFormat)) {
      if (Lowered(value(OptFormat)) != "json") return Bad("--format", "json with --views (or -o a file)", value(OptFormat));
      if (has(OptOutput)) return "--views --format json prints to standard output; -o is not for it";
      for (const TOptionId id : {OptPaper, OptDpi, OptLang, OptCut})
        if (has(id)) return NameOf(Options[id]) + " is not for --views --format json";
      o.Json = true;
      return "";
    }
    if (!has(OptOutput)) return "-o/--output: a file for the views is required (.pdf, .svg or .png), or --format json";
    o.Output = value(OptOutput);
    if (o.Output.empty()) return "-o/--output: the file name is empty";
    if (!IsUtf8(o.Output)) return "-o/--output: the file name is not UTF-8: " + QuotedForMessage(o.Output);
    const std::optional<TNetFormat> format = NetFormatOfName(o.Output);
    if (!format) return "-o/--output: " + QuotedForMessage(o.Output) + " is no name for the views; use .pdf, .svg or .png";
    if (has(OptDpi) && *format != TNetFormat::Png) return "--dpi is for a .png";
    o.NetFormat = *format;
    return "";
  }
  if (has(OptNet)) {
    o.Work = TRenderOptions::Net;
    if (has(OptPaper)) {
      const std::string paper = Lowered(value(OptPaper));
      if (paper != "a4" && paper != "letter") return Bad("--paper", "a4 or letter", value(OptPaper));
      o.Paper = paper == "a4" ? TPaper::A4 : TPaper::Letter;
    }
    if (has(OptEdge) && !(ParseDouble(value(OptEdge), o.EdgeMm) && std::isfinite(o.EdgeMm) && o.EdgeMm >= 1 &&
                          o.EdgeMm <= 1000))
      return Bad("--edge", "millimetres from 1 to 1000", value(OptEdge));
    if (has(OptDpi) && !ParseInt(value(OptDpi), 72, 1200, o.Dpi)) return Bad("--dpi", "an integer from 72 to 1200", value(OptDpi));
    if (has(OptCopies) && !ParseInt(value(OptCopies), 1, MaxNetCopies, o.Copies))
      return Bad("--copies", "an integer from 1 to 100", value(OptCopies));
    o.GlueNumbers = has(OptGlueNumbers);
    o.FaceMark = !has(OptNoFaceMark);
    if (!has(OptOutput)) return "-o/--output: a file for the net is required (.pdf, .svg or .png)";
    o.Output = value(OptOutput);
    if (o.Output.empty()) return "-o/--output: the file name is empty";
    if (!IsUtf8(o.Output)) return "-o/--output: the file name is not UTF-8: " + QuotedForMessage(o.Output);
    const std::optional<TNetFormat> net = NetFormatOfName(o.Output);
    if (!net) return "-o/--output: " + QuotedForMessage(o.Output) + " is no net's name; use .pdf, .svg or .png";
    if (has(OptDpi) && *net != TNetFormat::Png) return "--dpi is for a .png";
    o.NetFormat = *net;
    const std::size_t sheets = o.NetSheet ? 1 : static_cast<std::size_t>(o.Copies) * (o.AllSolids ? 5 : 1);
    if (const std::string problem = NetSheetsProblem(sheets, o.NetFormat == TNetFormat::Pdf, true); !problem.empty())
      return "-o/--output: " + problem + " (" + QuotedForMessage(o.Output) + ")";
    return "";
  }
  if (has(OptFacts)) {
    o.Work = TRenderOptions::Facts;
    if (has(OptFormat)) {
      const std::string format = Lowered(value(OptFormat));
      if (format != "text" && format != "json") return Bad("--format", "text or json with --facts", value(OptFormat));
      o.Json = format == "json";
    }
    if (has(OptOutput)) return "--facts prints to standard output; -o is not for it";
    return "";
  }
  if (solidPrint) {
    o.Work = TRenderOptions::SolidPrint;
    for (const TOptionId id : {OptColor, OptFill, OptAxes, OptPerspective, OptLookAt, OptLat, OptLon, OptSize, OptScale,
                               OptFrames, OptDelay, OptUnfold, OptZoom, OptOutline, OptDual, OptLetters, OptMorph,
                               OptMorphRun, OptCutAway, OptCutApartRun, OptFormat, OptPath, OptMove})
      if (has(id)) return NameOf(Options[id]) + " is for frames, not for a solid to print";
    o.EdgeMm = PrintEdgeMm;
    if (has(OptEdge) && !(ParseDouble(value(OptEdge), o.EdgeMm) && std::isfinite(o.EdgeMm) &&
                          o.EdgeMm >= MinPrintEdgeMm && o.EdgeMm <= MaxPrintEdgeMm))
      return Bad("--edge", "millimetres from 1 to 1000", value(OptEdge));
    o.Output = value(OptOutput);
    if (!IsUtf8(o.Output)) return "-o/--output: the file name is not UTF-8: " + QuotedForMessage(o.Output);
    return "";
  }

  int format = 0;
  if (has(OptFormat) && !Lookup(Formats, value(OptFormat), format))
    return Bad("--format", "one of " + Choices(Formats), value(OptFormat));

  if (!has(OptOutput)) return "-o/--output: an output file is required";
  o.Output = value(OptOutput);
  if (o.Output.empty()) return "-o/--output: the file name is empty";
  if (!IsUtf8(o.Output)) return "-o/--output: the file name is not UTF-8: " + QuotedForMessage(o.Output);
  if (o.Output == "-") {
    o.Format = has(OptFormat) ? static_cast<TPictureFormat>(format) : TPictureFormat::Png;
    if (o.Frames > 1 && o.Format != TPictureFormat::Gif)
      return "-o -: standard output takes one picture; for " + std::to_string(o.Frames) +
             " frames write a file, or a GIF with --format gif";
    if (has(OptDelay) && o.Format != TPictureFormat::Gif) return "--delay is for a GIF";
    return "";
  }
  const std::optional<TPictureFormat> byName = FormatOfName(o.Output);
  if (!byName)
    return "-o/--output: " + QuotedForMessage(o.Output) + " has no supported suffix; use .png or .gif (or .stl or .3mf to print the solid)";
  if (has(OptFormat) && static_cast<int>(*byName) != format)
    return "--format " + Lowered(value(OptFormat)) + " disagrees with the suffix of " + QuotedForMessage(o.Output);
  o.Format = *byName;
  // A PNG has no frame delay.
  if (has(OptDelay) && o.Format != TPictureFormat::Gif) return "--delay is for a GIF";
  return "";
}

}  // namespace

TRenderOptions::TRenderOptions() {
  // The defaults come from the viewer's own start settings instead of being repeated here. Render
  // draws frame 1 at exactly these angles, without a tick, so the orbit is advanced once before
  // they are read. The help spells the defaults out and has to follow when the start settings
  // change.
  TViewSettings first = StartViewSettings();
  AdvanceOrbit(first);
  SolidNo = first.SolidNo;
  ShapeModes = first.ShapeModes;
  ColorNo = first.ColorNo;
  PaintNo = first.PaintNo;
  Axes = first.AxisOn;
  Perspective = StartsInPerspective();
  LookAt = first.LookAt;
  Lat = first.OrbitLat;
  Lon = first.OrbitLon;
  // Picture size and delay are read from the panel's description of its controls, so a change to
  // the form changes the defaults here and makes the figures in the help out of date.
  const TControlForm& picture = PanelControl("KivoImage1");
  Width = picture.Width;
  Height = picture.Height;
  DelayMs = PanelControl("BarSpeed").Start;
}

TParsedOptions ParseRenderOptions(const std::vector<std::string>& args) {
  TParsedOptions r;
  TGiven given;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {
      if (i + 1 < args.size()) r.Text = "unexpected argument " + QuotedForMessage(args[i + 1]);
      if (i + 1 < args.size()) return r;
      break;
    }
    const TOption* option = nullptr;
    std::string value;
    bool inlineValue = false;
    if (arg.size() > 2 && arg[0] == '-' && arg[1] == '-') {
      const std::size_t eq = arg.find('=');
      const std::string name = arg.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
      for (const TOption& o : Options)
        if (name == o.Long) option = &o;
      if (eq != std::string::npos) {
        value = arg.substr(eq + 1);
        inlineValue = true;
      }
    } else if (arg.size() == 2 && arg[0] == '-') {
      for (const TOption& o : Options)
        if (o.Short != 0 && arg[1] == o.Short) option = &o;
    } else {
      r.Text = "unexpected argument " + QuotedForMessage(arg);
      return r;
    }
    if (option == nullptr) {
      const std::size_t eq = arg.find('=');
      r.Text = "unknown option " + QuotedForMessage(arg.substr(0, eq));
      return r;
    }
    if (!option->TakesValue) {
      if (inlineValue) {
        r.Text = "--" + std::string(option->Long) + " takes no value";
        return r;
      }
      if (option->Id == OptHelp) {
        r.Kind = TParsedOptions::Help;
        r.Text = HelpText;
        return r;
      }
      if (option->Id == OptVersion) {
        r.Kind = TParsedOptions::Version;
        r.Text = "vorn-render " VORN_VERSION "\n";
        return r;
      }
      if (given.Seen[option->Id]) {
        r.Text = NameOf(*option) + " is given twice";
        return r;
      }
      given.Seen[option->Id] = true;
      continue;
    }
    if (!inlineValue) {
      if (i + 1 >= args.size() || LooksLikeOption(args[i + 1])) {
        r.Text = NameOf(*option) + " lacks its value";
        return r;
      }
      value = args[++i];
    }
    if (option->Id == OptMove) {
      given.Seen[OptMove] = true;
      given.Moves.push_back(value);
      continue;
    }
    if (given.Seen[option->Id]) {
      r.Text = NameOf(*option) + " is given twice";
      return r;
    }
    given.Seen[option->Id] = true;
    given.Value[option->Id] = value;
  }
  r.Text = Interpret(given, r.Options);
  if (r.Text.empty()) r.Kind = TParsedOptions::Run;
  return r;
}

// The width follows from the number of frames in the run, not from the single index, so the file
// names of one run are equally long and sort in frame order. 120 frames give 4 digits, 9999 still
// 4, and 10000 give 5.
int FrameNumberWidth(int frames) {
  int digits = 1;
  for (int n = frames; n >= 10; n /= 10) ++digits;
  return std::max(4, digits);
}

std::string FrameFileName(const std::string& output, int index, int frames) {
  // A single picture keeps the name as given, without a number.
  if (frames == 1) return output;
  std::string number = std::to_string(index);
  // Frame 7 of 120 gets three zeros and becomes "0007". The std::max with 0 keeps a number wider
  // than the field from turning into a huge count once it is cast to std::size_t.
  number.insert(0, static_cast<std::size_t>(std::max(0, FrameNumberWidth(frames) - static_cast<int>(number.size()))),
                '0');
  const std::size_t slash = output.rfind('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = output.rfind('.');
  // A dot counts as the start of a suffix only inside the last part of the path and not as its
  // first character. "out.png" becomes "out-0001.png", but in "a.b/out" the dot is at 1 and the
  // name starts at 4, so the number goes to the end: "a.b/out-0001".
  if (dot == std::string::npos || dot <= nameStart) return output + "-" + number;
  return output.substr(0, dot) + "-" + number + output.substr(dot);
}

TTaskState TasksOf(const TRenderOptions& o) {
  TTaskState tasks;
  tasks.Letters = o.Letters;
  if (o.HasCut) {
    TCutState cut{o.SolidNo, o.Cut, o.CutShiftTenths, o.CutAway};
    cut.Pieces = o.CutPieces;
    ShowCutApartAt(cut, o.CutApart, o.CutApartRun);
    tasks.Cut = cut;
  }
  if (o.ViewsOnScreen) tasks.ViewsTurn = o.Turn;
  tasks.Dual = o.Dual;
  if (tasks.Cut) {
    tasks.Cut->Steps = o.Steps;
    tasks.Cut->StepShown = o.StepShown;
    tasks.Cut->Guess = o.Guess;
  }
  tasks.Path = o.Path;
  tasks.Count = o.Count;
  tasks.Motion = o.Motion;
  if (o.Morph >= 0) ShowFamilyAt(tasks, o.Morph, o.MorphRun);
  if (o.Unfold >= 0) ShowUnfoldingAt(tasks, o.Unfold);
  ChooseNet(tasks, o.SolidNo, o.NetNumber);
  return tasks;
}
