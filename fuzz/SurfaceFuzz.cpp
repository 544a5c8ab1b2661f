// Reads a byte string as drawing-surface calls with arbitrary arguments on a
// TKivoImage whose origin is set by a first Paint. Each call either succeeds
// or raises the run time's range-check, overflow or floating-point error (a
// size change may also find no room for its bitmap), and the run goes on
// with the next call. Anything else is a finding: a crash, a sanitizer
// report, an uncaught exception, a broken rule checked below, or (libFuzzer
// build) a call that does more work than its arguments and the picture
// size allow.
//
// After every call the picture is compared, pixel for pixel, with what the
// plain reference of the canvas rules (PixelReference.h) says the call
// should have left: lines of one pixel and wide ones, rectangles, pixels,
// fills, clears and size changes; every other call, a failed one among
// them, leaves every pixel. Only whole frames are not modelled. Pen, brush
// and pen position follow their setters and moves; the host is told of
// every change and its changed rectangle covers it; a failed camera setter
// leaves the camera. At the end the same input runs again on a new surface
// and must leave the same state (in a campaign one input in four, in the
// full mode one in two; in the corpus replay every input).
//
// Two modes. Light (the default): the picture starts 61 x 47, sizes up to
// 96, pen widths and fill margins up to 24; hundreds of inputs a second.
// Full (VORN_FUZZ_MODE=full, or --full in the replay): the window's 525 x
// 500, sizes up to 1024, any pen width. Both keep one surface from one
// input to the next, reset through its own setters (and checked against a
// new one), so that no input pays for a new bitmap.
//
// Input: an op byte (taken modulo the number of ops), then the op's
// arguments as its signature in VORN_SURFACE_OPS says:
//   b  one byte                    o  an ordinal: one signed byte
//   u  16 bits, unsigned           s  a size: 16 bits signed, reduced to the mode's largest side
//   c  a 32-bit colour value, raw
//   i  an Integer: a kind byte, then by kind & 3: 0 one signed byte, 1 16 bits
//      signed, 2 32 bits; 3 nothing more, kind >> 2 picks a value of SpecialInts
//   d  a Double: a kind byte, then by kind & 3: 0 one signed byte / 16, 1 16 bits
//      signed / 256, 2 the 8 raw bytes; 3 nothing more, kind >> 2 picks a value
//      of SpecialReals
// Values are little-endian; bytes missing at the end read as zero.
// fuzz/make-seeds.py reads the op list below, so keep one op per line and
// add new ops at the end (the corpus keeps its meaning).
#include "SurfaceFuzz.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "FailingNew.h"
#include "CutFrame.h"
#include "FamilyFrame.h"
#include "Frame.h"
#include "LetterMarks.h"
#include "ViewsFrame.h"
#include "KivoImage.h"
#include "PixelOps.h"
#include "PixelReference.h"
#include "ReachTable.h"
#include "RunErrors.h"
#include "SolidTables.h"
#include "ViewSettings.h"
#include "WorkMeter.h"

// clang-format off
#define VORN_SURFACE_OPS(X) \
  X(SetPenColor,    "b") \
  X(SetBrushColor,  "b") \
  X(SetPenStyle,    "o") \
  X(SetPenMode,     "o") \
  X(SetBrushStyle,  "o") \
  X(SetPenWidth,    "i") \
  X(ClearImage,     "c") \
  X(SetOrigin,      "ii") \
  X(SetDots,        "u") \
  X(SetZoom,        "dd") \
  X(SetTurn,        "d") \
  X(SetShift,       "dd") \
  X(UnitToPixel,    "dd") \
  X(MoveToUnit,     "dd") \
  X(LineToUnit,     "dd") \
  X(PlaneToPixel,   "dd") \
  X(MoveToPlane,    "dd") \
  X(LineToPlane,    "dd") \
  X(FillAtPlane,    "odd") \
  X(SetDirection,   "ddd") \
  X(SetUpVector,    "ddd") \
  X(SetTarget,      "ddd") \
  X(SetEye,         "ddd") \
  X(UseParallel,    "") \
  X(UsePerspective, "") \
  X(WorldToPlane,   "ddd") \
  X(MoveToWorld,    "ddd") \
  X(LineToWorld,    "ddd") \
  X(FillAtWorld,    "oddd") \
  X(DrawAxes,       "dddddd") \
  X(MoveTo,         "ii") \
  X(LineTo,         "ii") \
  X(FillRect,       "iiii") \
  X(FloodFill,      "iico") \
  X(SetPixel,       "iic") \
  X(SetSize,        "ss") \
  X(Paint,          "") \
  X(ViewSolid,      "b") \
  X(ViewRaw,        "bb") \
  X(ViewFields,     "bbbb") \
  X(ViewLookAt,     "ddd") \
  X(ViewOrbit,      "ii") \
  X(DrawSolid,      "") \
  X(StepOrbit,      "") \
  X(PlaceCamera,    "") \
  X(DrawFaceMark,   "ddddddddd") \
  X(SetPenColorRaw, "c") \
  X(SetBrushColorRaw, "c") \
  X(SetSizeHuge,    "bb") \
  X(SetSizeFailing, "ssb") \
  X(SetPen,         "bbbc") \
  X(SetBrush,       "bc") \
  X(FloodFillWithin, "iicobiiiiiiiii") \
  X(FillAtWorldWithin, "odddbddddddddddddi") \
  X(DrawUnfolded,   "d") \
  X(DrawFamily,     "d") \
  X(DrawCut,        "bbbbbbbbbdb") \
  X(DrawLetters,    "") \
  X(DrawViews,      "d") \
  X(DrawDual,       "")
// clang-format on

namespace {

enum class TOp : std::uint8_t {
#define VORN_OP_ENUM(Name, Signature) Name,
  VORN_SURFACE_OPS(VORN_OP_ENUM)
#undef VORN_OP_ENUM
};

struct TOpInfo {
  const char* Name;
  const char* Signature;
};

constexpr TOpInfo OpInfo[] = {
#define VORN_OP_INFO(Name, Signature) {#Name, Signature},
    VORN_SURFACE_OPS(VORN_OP_INFO)
#undef VORN_OP_INFO
};

constexpr std::size_t OpCount = std::size(OpInfo);
constexpr std::size_t MaxArgs = 18;
// Enough calls to build up any state; keeps one input's run short. A frame
// may cost up to 19 whole-picture fills, so an input draws only a few.
constexpr int MaxCallsPerInput = 128;
constexpr int MaxFramesPerInput = 8;

struct TLimits {
  const char* Name;
  std::int32_t StartWidth, StartHeight;
  std::int32_t MaxSide;         // sizes are reduced to -MaxSide..MaxSide
  std::int32_t MaxPenWidth;     // wider pens are taken modulo one more than this
  std::uint32_t RepeatOneIn;    // inputs run a second time: one in this many
  std::int64_t WideLineBudget;  // steps the reference may spend on one wide line
};

constexpr TLimits LightLimits{"light", 61, 47, 96, 24, 4, std::int64_t{1} << 22};
constexpr TLimits FullLimits{"full", 525, 500, 1024, INT32_MAX, 2, std::int64_t{1} << 24};

const TLimits* GLimits = std::getenv("VORN_FUZZ_MODE") != nullptr && std::strcmp(std::getenv("VORN_FUZZ_MODE"), "full") == 0
                             ? &FullLimits
                             : &LightLimits;

// On with --trace in the replay, or VORN_FUZZ_TRACE=1 in any build.
bool GTrace = std::getenv("VORN_FUZZ_TRACE") != nullptr;
// Every input runs twice (the corpus replay), not one in a few.
bool GRepeatAll = false;

// The work bound of a call: memory accesses per unit of work its arguments
// and the picture allow (a pixel of the picture, a step of a line, a row of
// a pen's disc), plus a fixed amount for the arithmetic around it.
constexpr std::uint64_t WorkPerUnit = 64;
constexpr std::uint64_t WorkBase = std::uint64_t{1} << 16;
// The corners' letters' placement: up to 20 letters, each trying a few
// hundred places against the solid's, the dual's and the placed letters'
// lines and boxes.
constexpr std::uint64_t LetterPlacementUnits = (std::uint64_t{1} << 25) / WorkPerUnit;

constexpr std::int32_t SpecialInts[] = {
    0,          1,          -1,          INT32_MIN,  INT32_MAX, INT32_MIN + 1, INT32_MAX - 1, 262,
    250,        524,        525,         499,        500,       600,           601,           -600,
    1 << 30,    -(1 << 30), 1024,        1025,       65535,     65536,         -65536,        INT32_MAX - 64,
    INT32_MIN + 64, 1 << 16, 2147483583, -2147483647};

const double SpecialReals[] = {
    0.0,
    -0.0,
    1.0,
    -1.0,
    std::numeric_limits<double>::quiet_NaN(),
    -std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::denorm_min(),
    -std::numeric_limits<double>::denorm_min(),
    DBL_MIN,
    DBL_MAX,
    -DBL_MAX,
    1e-10,
    -1e-10,
    1e20,
    -1e20,
    2147483647.5,
    -2147483647.5,
    2147483646.5,
    2147483648.0,
    -2147483648.0,
    1e10,
    1e154,   // its square overflows
    1e-162,  // its square underflows to zero
    1e300,
    -1e300,
    0.5,
    2.5,
    4.0,
    90.0,
    450.0,
    1e-300,
    5.0,
};

class TByteReader {
public:
  TByteReader(const std::uint8_t* data, std::size_t size) : FData(data), FSize(size) {}

  bool AtEnd() const { return FPos >= FSize; }
  std::uint8_t Byte() { return FPos < FSize ? FData[FPos++] : std::uint8_t{0}; }
  std::uint64_t Bits(int bytes) {
    std::uint64_t v = 0;
    for (int k = 0; k < bytes; ++k) v |= std::uint64_t{Byte()} << (8 * k);
    return v;
  }
  std::int8_t Signed8() { return static_cast<std::int8_t>(Byte()); }
  std::int16_t Signed16() { return static_cast<std::int16_t>(static_cast<std::uint16_t>(Bits(2))); }
  std::int32_t Signed32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Bits(4))); }

  std::int32_t Integer() {
    const std::uint8_t kind = Byte();
    switch (kind & 3u) {
      case 0: return Signed8();
      case 1: return Signed16();
      case 2: return Signed32();
      default: return SpecialInts[(kind >> 2u) % std::size(SpecialInts)];
    }
  }

  double Real() {
    const std::uint8_t kind = Byte();
    switch (kind & 3u) {
      case 0: return Signed8() / 16.0;
      case 1: return Signed16() / 256.0;
      case 2: return std::bit_cast<double>(Bits(8));
      default: return SpecialReals[(kind >> 2u) % std::size(SpecialReals)];
    }
  }

private:
  const std::uint8_t* FData;
  std::size_t FSize;
  std::size_t FPos = 0;
};

struct TArgs {
  std::array<std::int64_t, MaxArgs> Int{};
  std::array<double, MaxArgs> Real{};

  std::uint8_t Byte(std::size_t k) const { return static_cast<std::uint8_t>(Int[k]); }
  int Ordinal(std::size_t k) const { return static_cast<int>(Int[k]); }
  std::int32_t I32(std::size_t k) const { return static_cast<std::int32_t>(Int[k]); }
  TColor Color(std::size_t k) const { return static_cast<TColor>(Int[k]); }
};

TArgs ReadArgs(TByteReader& in, const char* signature) {
  TArgs a;
  for (std::size_t k = 0; signature[k] != '\0'; ++k) {
    switch (signature[k]) {
      case 'b': a.Int[k] = in.Byte(); break;
      case 'o': a.Int[k] = in.Signed8(); break;
      case 'u': a.Int[k] = static_cast<std::int64_t>(in.Bits(2)); break;
      case 's': a.Int[k] = in.Signed16() % (GLimits->MaxSide + 1); break;
      case 'c': a.Int[k] = static_cast<std::int64_t>(in.Bits(4)); break;
      case 'i': a.Int[k] = in.Integer(); break;
      default: a.Real[k] = in.Real(); break;
    }
  }
  return a;
}

std::string ArgsText(const char* signature, const TArgs& a) {
  std::string s;
  char buf[64];
  for (std::size_t k = 0; signature[k] != '\0'; ++k) {
    if (signature[k] == 'd')
      std::snprintf(buf, sizeof buf, "%s%.17g", k ? ", " : "", a.Real[k]);
    else if (signature[k] == 'c')
      std::snprintf(buf, sizeof buf, "%s0x%llx", k ? ", " : "", static_cast<unsigned long long>(a.Int[k]));
    else
      std::snprintf(buf, sizeof buf, "%s%lld", k ? ", " : "", static_cast<long long>(a.Int[k]));
    s += buf;
  }
  return s;
}

std::string Hex(std::uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%06x", v);
  return buf;
}

std::string PointText(std::int64_t x, std::int64_t y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::string RectText(const TRect& r) {
  return "(" + std::to_string(r.Left) + ", " + std::to_string(r.Top) + ", " + std::to_string(r.Right) + ", " +
         std::to_string(r.Bottom) + ")";
}

// The one place that knows how the canvas keeps a pixel: rows of 32-bit
// words in the display's order, turned into colour values by PixelOps.h
// (Canvas.h, ScanLine).
void ReadPicture(const TCanvas& c, TPicture& to) {
  to.Width = c.Width(), to.Height = c.Height();
  const auto w = static_cast<std::size_t>(c.Width());
  to.Pixels.resize(w * static_cast<std::size_t>(c.Height()));
  for (std::int32_t y = 0; y < c.Height(); ++y) {
    const std::uint32_t* row = c.ScanLine(y);
    std::uint32_t* out = to.Pixels.data() + static_cast<std::size_t>(y) * w;
    for (std::size_t x = 0; x < w; ++x) out[x] = ColorOf(row[x]);
  }
}

// Sees the lines the canvas draws during one call, with pen and brush.
class TLineRecorder : public TLineObserver {
public:
  struct TLine {
    TPoint From, To;
    TPen Pen;
    TBrush Brush;
  };
  void LineDrawn(TPoint from, TPoint to, const TPen& pen, const TBrush& brush) override {
    if (Lines.size() < MaxKept) Lines.push_back({from, to, pen, brush});
    ++Count;
  }
  void Clear() { Lines.clear(), Count = 0; }
  // A face mark's 36 strokes fit; a frame's lines are only counted.
  static constexpr std::size_t MaxKept = 64;
  std::vector<TLine> Lines;
  int Count = 0;
};

// The host: told when the picture first changes after it last took the changes.
class TListener : public TCanvasListener {
public:
  void CanvasChanged() override { HeardSinceTake = true; }
  bool HeardSinceTake = false;
};

// Everything the camera keeps, for comparing bit by bit.
struct TCameraState {
  double Values[30];
  double Turn;
};

TCameraState CameraOf(const TKivoImage& image) {
  TCameraState s{};
  double* v = s.Values;
  for (const auto& row : image.Rotation())
    for (double x : row) *v++ = x;
  for (const auto& row : image.ParallelMap())
    for (double x : row) *v++ = x;
  for (const TPoint3D p : {image.Target(), image.Eye(), image.EyeView(), image.Direction(), image.UpVector()}) {
    *v++ = p.X, *v++ = p.Y, *v++ = p.Z;
  }
  s.Turn = image.Turn();
  return s;
}

bool SamePen(const TPen& a, const TPen& b) {
  return a.Color() == b.Color() && a.Style() == b.Style() && a.Mode() == b.Mode() && a.Width() == b.Width();
}
bool SameBrush(const TBrush& a, const TBrush& b) { return a.Color() == b.Color() && a.Style() == b.Style(); }

// Everything of a surface that calls can change, for comparing two surfaces.
struct TSurfaceState {
  TPicture Picture;
  TCameraState Camera{};
  bool Parallel = true;
  double Zoom[2]{}, Shift[2]{};
  std::uint16_t Dots = 0;
  TPoint Origin, PenPos;
  std::int32_t ControlWidth = 0, ControlHeight = 0;
  TPen Pen;
  TBrush Brush;
};

void TakeState(TKivoImage& k, TSurfaceState& s) {
  ReadPicture(k.Canvas(), s.Picture);
  s.Camera = CameraOf(k);
  s.Parallel = k.Parallel();
  s.Zoom[0] = k.Zoom().X, s.Zoom[1] = k.Zoom().Y;
  s.Shift[0] = k.Shift().X, s.Shift[1] = k.Shift().Y;
  s.Dots = k.Dots();
  s.Origin = k.Origin();
  s.PenPos = k.Canvas().PenPos();
  s.ControlWidth = k.Width(), s.ControlHeight = k.Height();
  s.Pen = k.Canvas().Pen;
  s.Brush = k.Canvas().Brush;
}

// What differs between two states, or empty.
std::string StateDifference(const TSurfaceState& a, const TSurfaceState& b) {
  if (a.Picture.Width != b.Picture.Width || a.Picture.Height != b.Picture.Height)
    return "picture size " + PointText(a.Picture.Width, a.Picture.Height) + " vs " +
           PointText(b.Picture.Width, b.Picture.Height);
  for (std::int32_t y = 0; y < a.Picture.Height; ++y)
    for (std::int32_t x = 0; x < a.Picture.Width; ++x)
      if (a.Picture.At(x, y) != b.Picture.At(x, y))
        return "pixel " + PointText(x, y) + " " + Hex(a.Picture.At(x, y)) + " vs " + Hex(b.Picture.At(x, y));
  if (std::memcmp(&a.Camera, &b.Camera, sizeof a.Camera) != 0 || a.Parallel != b.Parallel) return "camera";
  if (std::memcmp(a.Zoom, b.Zoom, sizeof a.Zoom) != 0 || std::memcmp(a.Shift, b.Shift, sizeof a.Shift) != 0 ||
      a.Dots != b.Dots)
    return "zoom, shift or dots";
  if (a.Origin != b.Origin) return "origin";
  if (a.PenPos != b.PenPos)
    return "pen position " + PointText(a.PenPos.X, a.PenPos.Y) + " vs " + PointText(b.PenPos.X, b.PenPos.Y);
  if (a.ControlWidth != b.ControlWidth || a.ControlHeight != b.ControlHeight) return "control size";
  if (!SamePen(a.Pen, b.Pen)) return "pen";
  if (!SameBrush(a.Brush, b.Brush)) return "brush";
  return {};
}

enum class TOutcome { Done, RangeOrOverflow, MathError, NoRoom };

bool IsFrame(TOp op) {
  switch (op) {
    case TOp::DrawSolid: case TOp::StepOrbit: case TOp::DrawUnfolded: case TOp::DrawFamily: case TOp::DrawCut:
    case TOp::DrawLetters: case TOp::DrawViews: case TOp::DrawDual: return true;
    default: return false;
  }
}
// Calls made of several drawing steps: one that fails keeps what it drew.
bool IsMultiStep(TOp op) { return IsFrame(op) || op == TOp::DrawAxes || op == TOp::DrawFaceMark; }
bool IsLineTo(TOp op) {
  return op == TOp::LineTo || op == TOp::LineToUnit || op == TOp::LineToPlane || op == TOp::LineToWorld;
}
bool IsSizeChange(TOp op) { return op == TOp::SetSize || op == TOp::SetSizeHuge || op == TOp::SetSizeFailing; }
// Calls that only set what later drawing reads (pen, brush, pen position,
// transforms, camera, view), or read it.
bool OnlySets(TOp op) {
  switch (op) {
    case TOp::SetPenColor: case TOp::SetBrushColor: case TOp::SetPenStyle: case TOp::SetPenMode:
    case TOp::SetBrushStyle: case TOp::SetPenWidth: case TOp::SetOrigin: case TOp::SetDots:
    case TOp::SetZoom: case TOp::SetTurn: case TOp::SetShift: case TOp::UnitToPixel:
    case TOp::PlaneToPixel: case TOp::SetDirection: case TOp::SetUpVector: case TOp::SetTarget:
    case TOp::SetEye: case TOp::UseParallel: case TOp::UsePerspective: case TOp::WorldToPlane:
    case TOp::MoveTo: case TOp::MoveToUnit: case TOp::MoveToPlane: case TOp::MoveToWorld:
    case TOp::Paint: case TOp::ViewSolid: case TOp::ViewRaw: case TOp::ViewFields:
    case TOp::ViewLookAt: case TOp::ViewOrbit: case TOp::PlaceCamera: case TOp::SetPenColorRaw:
    case TOp::SetBrushColorRaw: case TOp::SetPen: case TOp::SetBrush: return true;
    default: return false;
  }
}
bool IsFill(TOp op) {
  return op == TOp::FloodFill || op == TOp::FillAtPlane || op == TOp::FillAtWorld || op == TOp::FloodFillWithin ||
         op == TOp::FillAtWorldWithin;
}

// The corners of a bounded fill: up to four, as many as its count byte says.
constexpr std::size_t MaxCorners = 4;
std::size_t CornerCount(const TArgs& a) { return a.Byte(4) % (MaxCorners + 1); }

std::vector<TPoint> PixelCorners(const TArgs& a) {
  std::vector<TPoint> corners;
  for (std::size_t i = 0; i < CornerCount(a); ++i) corners.push_back({a.I32(5 + 2 * i), a.I32(6 + 2 * i)});
  return corners;
}

std::array<TPoint3D, MaxCorners> WorldCorners(const TArgs& a) {
  std::array<TPoint3D, MaxCorners> corners{};
  for (std::size_t i = 0; i < MaxCorners; ++i) corners[i] = {a.Real[5 + 3 * i], a.Real[6 + 3 * i], a.Real[7 + 3 * i]};
  return corners;
}

// A size no bitmap can have: more than 2^33 pixels (32 GiB of colour).
void HugeSize(const TArgs& a, std::int32_t& w, std::int32_t& h) {
  w = std::int32_t{131072} << (a.Byte(0) % 14);
  h = 65537 + a.Byte(1);
  if (a.Byte(0) & 0x80) std::swap(w, h);
}

// Makes a new surface ready as every input starts it: its start size, the
// origin set by a first paint, the bitmap made.
void SetUpSurface(TKivoImage& k) {
  k.SetSize(GLimits->StartWidth, GLimits->StartHeight);
  k.Paint();
  k.Canvas().TakeChangedRect();
}

// Puts a kept surface back to that start through its own setters, with the
// values a new surface has. False when the camera cannot be put back from
// where the input left it (its setters raised an error).
bool ResetSurface(TKivoImage& k) {
  static const TKivoImage defaults;
  TCanvas& c = k.Canvas();
  c.Pen = TPen();
  c.Brush = TBrush();
  c.MoveTo(0, 0);
  SetUpSurface(k);
  c.FillRect(c.ClipRect());
  c.TakeChangedRect();
  k.SetDots(defaults.Dots());
  k.SetZoom(defaults.Zoom().X, defaults.Zoom().Y);
  k.SetTurn(defaults.Turn());
  k.SetShift(defaults.Shift().X, defaults.Shift().Y);
  const TPoint3D d = defaults.Direction(), u = defaults.UpVector(), t = defaults.Target(), e = defaults.Eye();
  try {
    k.SetTarget(t.X, t.Y, t.Z);
    k.SetEye(e.X, e.Y, e.Z);
    k.SetUpVector(u.X, u.Y, u.Z);
    k.SetDirection(d.X, d.Y, d.Z);
    k.SetUpVector(u.X, u.Y, u.Z);
    k.SetTarget(t.X, t.Y, t.Z);
    k.SetEye(e.X, e.Y, e.Z);
  } catch (const ERunError&) {
    return false;
  }
  if (defaults.Parallel())
    k.UseParallel();
  else
    k.UsePerspective();
  return true;
}

// Runs one input's calls on a surface; with the rules on, checks each call.
class TSurfaceRun {
public:
  TSurfaceRun(TKivoImage& image, bool checked) : FImage(image), FChecked(checked) {
    if (!checked) return;
    FImage.SetListener(&FListener);
    FImage.Canvas().SetLineObserver(&FLines);
    FLines.Lines.reserve(TLineRecorder::MaxKept);
    ReadPicture(Canvas(), FBefore);
    FShown = FBefore;
  }
  ~TSurfaceRun() {
    if (!FChecked) return;
    FImage.SetListener(nullptr);
    FImage.Canvas().SetLineObserver(nullptr);
  }
  TSurfaceRun(const TSurfaceRun&) = delete;
  TSurfaceRun& operator=(const TSurfaceRun&) = delete;

  void Run(TByteReader& in) {
    GCurrent = this;
    for (FCallNo = 0; FCallNo < MaxCallsPerInput && !in.AtEnd(); ++FCallNo) {
      const auto op = static_cast<TOp>(in.Byte() % OpCount);
      const TOpInfo& info = OpInfo[static_cast<std::size_t>(op)];
      const TArgs args = ReadArgs(in, info.Signature);
      if (IsFrame(op) && ++FFrames > MaxFramesPerInput) continue;
      if (FChecked)
        Call(op, args);
      else
        Attempt(op, args);
    }
    if (FChecked) CheckShown();
    GCurrent = nullptr;
  }

  [[noreturn]] void Broken(const char* rule, const std::string& detail) const {
    const TOpInfo& info = OpInfo[static_cast<std::size_t>(FOp)];
    std::fprintf(stderr, "vorn-fuzz (%s mode): rule broken at call %d, %s(%s): %s: %s\n", GLimits->Name, FCallNo,
                 info.Name, ArgsText(info.Signature, FArgs).c_str(), rule, detail.c_str());
    std::abort();
  }

  static TSurfaceRun* Current() { return GCurrent; }

private:
  TCanvas& Canvas() { return FImage.Canvas(); }

  // Runs one call and says how it ended.
  TOutcome Attempt(TOp op, const TArgs& a, std::string* message = nullptr) {
    try {
      Perform(op, a);
    } catch (const EMathError& e) {
      if (message) *message = e.what();
      return TOutcome::MathError;
    } catch (const ERunError& e) {
      if (message) *message = e.what();
      return TOutcome::RangeOrOverflow;
    } catch (const std::bad_alloc& e) {
      // A size the bitmap cannot have; anything else may not run out of room.
      if (!IsSizeChange(op)) throw;
      if (message) *message = e.what();
      return TOutcome::NoRoom;
    }
    return TOutcome::Done;
  }

  void Call(TOp op, const TArgs& a) {
    FOp = op;
    FArgs = a;
    const TCameraState cameraBefore = CameraOf(FImage);
    const TPen penBefore = Canvas().Pen;
    const TBrush brushBefore = Canvas().Brush;
    const TPoint penPosBefore = Canvas().PenPos();
    const TPoint controlBefore{FImage.Width(), FImage.Height()};
    if (op == TOp::Paint) CheckShown();  // the host copies what changed, then the control paints
    FLines.Clear();

    std::string message = "ok";
    const std::uint64_t bound = WorkBound(op, a);
    if (WorkIsCounted()) StartWork(bound, &Overrun);
    const TOutcome outcome = Attempt(op, a, &message);
    if (WorkIsCounted())
      CountWork(static_cast<std::size_t>(op), OpInfo[static_cast<std::size_t>(op)].Name, StopWork(), bound);
    if (GTrace) {
      const TOpInfo& info = OpInfo[static_cast<std::size_t>(op)];
      std::fprintf(stderr, "%3d %s(%s): %s\n", FCallNo, info.Name, ArgsText(info.Signature, a).c_str(),
                   message.c_str());
    }

    CheckCamera(op, outcome, cameraBefore);
    CheckPen(op, a, outcome, penBefore, brushBefore, penPosBefore);
    CheckPicture(op, a, outcome, penBefore, brushBefore);
    // The control takes a new size with its bitmap, or not at all.
    const TPoint control{FImage.Width(), FImage.Height()};
    const TPoint asked{std::max(a.I32(0), 0), std::max(a.I32(1), 0)};
    if (control != (IsSizeChange(op) && outcome == TOutcome::Done ? asked : controlBefore))
      Broken("the control's size changes with its bitmap's", PointText(control.X, control.Y));
  }

  void Perform(TOp op, const TArgs& a) {
    TKivoImage& k = FImage;
    std::int32_t px = 0, py = 0;
    double ux = 0.0, uy = 0.0;
    switch (op) {
      case TOp::SetPenColor: k.SetPenColor(a.Byte(0)); break;
      case TOp::SetBrushColor: k.SetBrushColor(a.Byte(0)); break;
      case TOp::SetPenStyle: k.SetPenStyle(PenStyleOf(a.Ordinal(0))); break;
      case TOp::SetPenMode: k.SetPenMode(PenModeOf(a.Ordinal(0))); break;
      case TOp::SetBrushStyle: k.SetBrushStyle(BrushStyleOf(a.Ordinal(0))); break;
      case TOp::SetPenWidth: k.SetPenWidth(PenWidthOf(a.I32(0))); break;
      case TOp::ClearImage: k.ClearImage(a.Color(0)); break;
      case TOp::SetOrigin: k.SetOrigin(a.I32(0), a.I32(1)); break;
      case TOp::SetDots: k.SetDots(static_cast<std::uint16_t>(a.Int[0])); break;
      case TOp::SetZoom: k.SetZoom(a.Real[0], a.Real[1]); break;
      case TOp::SetTurn: k.SetTurn(a.Real[0]); break;
      case TOp::SetShift: k.SetShift(a.Real[0], a.Real[1]); break;
      case TOp::UnitToPixel: k.UnitToPixel(a.Real[0], a.Real[1], px, py); break;
      case TOp::MoveToUnit: k.MoveToUnit(a.Real[0], a.Real[1]); break;
      case TOp::LineToUnit: k.LineToUnit(a.Real[0], a.Real[1]); break;
      case TOp::PlaneToPixel: k.PlaneToPixel(a.Real[0], a.Real[1], px, py); break;
      case TOp::MoveToPlane: k.MoveToPlane(a.Real[0], a.Real[1]); break;
      case TOp::LineToPlane: k.LineToPlane(a.Real[0], a.Real[1]); break;
      case TOp::FillAtPlane: k.FillAtPlane(FillStyleOf(a.Ordinal(0)), a.Real[1], a.Real[2]); break;
      case TOp::SetDirection: k.SetDirection(a.Real[0], a.Real[1], a.Real[2]); break;
      case TOp::SetUpVector: k.SetUpVector(a.Real[0], a.Real[1], a.Real[2]); break;
      case TOp::SetTarget: k.SetTarget(a.Real[0], a.Real[1], a.Real[2]); break;
      case TOp::SetEye: k.SetEye(a.Real[0], a.Real[1], a.Real[2]); break;
      case TOp::UseParallel: k.UseParallel(); break;
      case TOp::UsePerspective: k.UsePerspective(); break;
      case TOp::WorldToPlane: k.WorldToPlane(a.Real[0], a.Real[1], a.Real[2], ux, uy); break;
      case TOp::MoveToWorld: k.MoveToWorld(a.Real[0], a.Real[1], a.Real[2]); break;
      case TOp::LineToWorld: k.LineToWorld(a.Real[0], a.Real[1], a.Real[2]); break;
      case TOp::FillAtWorld: k.FillAtWorld(FillStyleOf(a.Ordinal(0)), a.Real[1], a.Real[2], a.Real[3]); break;
      case TOp::DrawAxes: k.DrawAxes(a.Real[0], a.Real[1], a.Real[2], a.Real[3], a.Real[4], a.Real[5]); break;
      case TOp::MoveTo: Canvas().MoveTo(a.I32(0), a.I32(1)); break;
      case TOp::LineTo: Canvas().LineTo(a.I32(0), a.I32(1)); break;
      case TOp::FillRect: Canvas().FillRect({a.I32(0), a.I32(1), a.I32(2), a.I32(3)}); break;
      case TOp::FloodFill: Canvas().FloodFill(a.I32(0), a.I32(1), a.Color(2), FillStyleOf(a.Ordinal(3))); break;
      case TOp::SetPixel: Canvas().SetPixel(a.I32(0), a.I32(1), a.Color(2)); break;
      case TOp::SetSize: k.SetSize(a.I32(0), a.I32(1)); break;
      case TOp::Paint: k.Paint(); break;
      case TOp::ViewSolid: FView.SelectSolid(a.Byte(0)); break;
      case TOp::ViewRaw:
        FView.SolidNo = a.Byte(0);
        FView.FaceStart = a.Byte(1);
        break;
      case TOp::ViewFields: {
        TShapeModes modes;
        for (int m = 0; m < 3; ++m)
          if (((a.Byte(0) >> m) & 1) != 0) modes.Include(static_cast<TShapeMode>(m));
        FView.ShapeModes = modes;
        FView.ColorNo = a.Byte(1);
        FView.PaintNo = a.Byte(2);
        FView.AxisOn = (a.Byte(3) & 1u) != 0;
        break;
      }
      case TOp::ViewLookAt: FView.LookAt = {a.Real[0], a.Real[1], a.Real[2]}; break;
      case TOp::ViewOrbit:
        FView.OrbitLat = a.I32(0);
        FView.OrbitLon = a.I32(1);
        break;
      case TOp::DrawSolid: DrawSolid(FView, k); break;
      case TOp::StepOrbit: StepOrbit(FView, k); break;
      case TOp::PlaceCamera: PlaceCamera(FView, k); break;
      case TOp::DrawFaceMark:
        DrawFaceMark(k, {a.Real[0], a.Real[1], a.Real[2]}, {a.Real[3], a.Real[4], a.Real[5]},
                     {a.Real[6], a.Real[7], a.Real[8]});
        break;
      case TOp::SetPenColorRaw: Canvas().Pen.SetColor(a.Color(0)); break;
      case TOp::SetBrushColorRaw: Canvas().Brush.SetColor(a.Color(0)); break;
      case TOp::SetSizeHuge: {
        std::int32_t w = 0, h = 0;
        HugeSize(a, w, h);
        k.SetSize(w, h);
        break;
      }
      case TOp::SetPen: Canvas().Pen = PenOf(a); break;
      case TOp::FloodFillWithin: {
        std::array<TPoint, MaxCorners> corners{};
        for (std::size_t i = 0; i < CornerCount(a); ++i) corners[i] = {a.I32(5 + 2 * i), a.I32(6 + 2 * i)};
        FBounds.SetConvexOutline(corners.data(), CornerCount(a), PenWidthOf(a.I32(13)), Canvas().Height());
        Canvas().FloodFill(a.I32(0), a.I32(1), a.Color(2), FillStyleOf(a.Ordinal(3)), &FBounds);
        break;
      }
      case TOp::FillAtWorldWithin: {
        const std::array<TPoint3D, MaxCorners> corners = WorldCorners(a);
        k.FillAtWorldWithin(FillStyleOf(a.Ordinal(0)), a.Real[1], a.Real[2], a.Real[3], corners.data(), CornerCount(a),
                            PenWidthOf(a.I32(17)));
        break;
      }
      case TOp::SetBrush: Canvas().Brush = BrushOf(a, Canvas().Brush); break;
      case TOp::DrawUnfolded: DrawUnfolded(FView, k, a.Real[0]); break;
      case TOp::DrawFamily: DrawFamilyFrame(FView, k, a.Real[0]); break;
      case TOp::DrawCut: {
        // Three points as a user types them, each a corner or a tenth of an edge.
        std::array<TCutPoint, 3> points{};
        for (std::size_t p = 0; p < 3; ++p) {
          const char from = static_cast<char>('A' + a.Byte(3 * p) % 26), to = static_cast<char>('A' + a.Byte(3 * p + 1) % 26);
          const int tenth = a.Byte(3 * p + 2) % 12;  // 11: a corner alone
          const std::string text = tenth == 11 ? std::string(1, from)
                                               : std::string{from, to, ':'} + (tenth == 10 ? "1" : "0." + std::to_string(tenth));
          const TCutPointText point = ReadCutPoint(FView.SolidNo, text);
          if (point.Problem != TCutProblem::None) return;
          points[p] = point.Point;
        }
        const TSectionResult cut = CutSolid(FView.SolidNo, points, a.Real[9]);
        if (cut.Problem == TCutProblem::None)
          DrawCutSolid(FView, k, cut.Section, a.Byte(10) % 2 == 0 ? TCutAway::Dotted : TCutAway::Hidden);
        break;
      }
      case TOp::DrawLetters: DrawLetterMarks(FView, k); break;
      case TOp::DrawViews: DrawViewsFrame(FView, k, TwoViewsOf(FView.SolidNo, a.Real[0])); break;
      case TOp::DrawDual: DrawDualLines(FView, k); break;
      case TOp::SetSizeFailing: {
        struct TDisarm {
          ~TDisarm() { FailAllocation(0); }
        } disarm;
        FailAllocation(a.Byte(2) % 8 + 1);
        k.SetSize(a.I32(0), a.I32(1));
        break;
      }
    }
  }

  // A whole pen at once, every byte a valid setting: mode, style, width
  // and colour; mixes that single setters reach only by luck come often.
  static TPen PenOf(const TArgs& a) {
    TPen pen;
    pen.SetMode(static_cast<TPenMode>(a.Byte(0) % PenModeCount));
    pen.SetStyle(static_cast<TPenStyle>(a.Byte(1) % PenStyleCount));
    pen.SetWidth(PenWidthOf(a.Byte(2)));
    pen.SetColor(a.Color(3));
    return pen;
  }

  // A brush style; with the byte's top bit, then a colour too (which turns
  // a clear brush solid).
  static TBrush BrushOf(const TArgs& a, TBrush brush) {
    brush.SetStyle(static_cast<TBrushStyle>(a.Byte(0) % BrushStyleCount));
    if (a.Byte(0) & 0x80) brush.SetColor(a.Color(1));
    return brush;
  }

  // Pen widths and fill margins past the mode's widest pen come back into
  // its range.
  static std::int32_t PenWidthOf(std::int32_t width) {
    return width > GLimits->MaxPenWidth ? width % (GLimits->MaxPenWidth + 1) : width;
  }

  // ---- work ----

  // Units of work a call may do: pixels of the picture for fills and
  // clears; for a line, the steps of its centre line that can reach the
  // picture times the rows of its pen's disc, plus the rows it paints;
  // whole frames, a few dozen fills and a few hundred lines.
  std::uint64_t WorkBound(TOp op, const TArgs& a) {
    const TCanvas& c = Canvas();
    const std::uint64_t area = static_cast<std::uint64_t>(c.Width()) * static_cast<std::uint64_t>(c.Height());
    const std::uint64_t side = static_cast<std::uint64_t>(c.Width()) + static_cast<std::uint64_t>(c.Height());
    auto line = [&](std::int32_t width) -> std::uint64_t {
      const auto w = static_cast<std::uint64_t>(std::clamp(width, 1, WidestDrawnPen));
      if (w <= 1) return side + 8;
      return (side + 2 * w + 8) * (w + 1) + area + w;
    };
    const std::uint64_t pen = line(c.Pen.Width());
    std::uint64_t units = 0;
    switch (op) {
      case TOp::LineTo:
      case TOp::LineToUnit:
      case TOp::LineToPlane:
      case TOp::LineToWorld: units = pen; break;
      case TOp::DrawAxes: units = 3 * pen; break;
      case TOp::DrawFaceMark: units = 36 * pen; break;
      case TOp::ClearImage:
      case TOp::FillRect: units = area; break;
      // A fill looks at each pixel from its own row and the two next to it,
      // in spans as short as one pixel; twice that again for headroom (10
      // minutes of the full mode used a third of 4 units a pixel).
      case TOp::FloodFill:
      case TOp::FillAtPlane:
      case TOp::FillAtWorld: units = 8 * area; break;
      // Bounds: every row within the margin of the picture's rows, for each
      // edge and for each row's band.
      case TOp::FloodFillWithin:
      case TOp::FillAtWorldWithin: {
        const auto grow =
            static_cast<std::uint64_t>(std::clamp(PenWidthOf(a.I32(op == TOp::FloodFillWithin ? 13 : 17)), 0, WidestDrawnPen));
        const std::uint64_t rows = static_cast<std::uint64_t>(c.Height()) + 2 * grow + 2;
        units = 8 * area + rows * (2 * grow + 2) + (MaxCorners + 1) * rows;
        break;
      }
      case TOp::SetSize:
      case TOp::SetSizeFailing: {
        const auto w = static_cast<std::uint64_t>(std::max(a.I32(0), 0));
        const auto h = static_cast<std::uint64_t>(std::max(a.I32(1), 0));
        units = area + w * h + (std::uint64_t{1} << 16);
        break;
      }
      case TOp::DrawSolid:
      case TOp::StepOrbit:
      case TOp::DrawUnfolded:
      case TOp::DrawFamily:
      case TOp::DrawCut:
      case TOp::DrawViews:
      case TOp::DrawDual: units = 24 * area + 400 * line(2); break;
      // The letters' places are looked for among a bounded number of places
      // against a bounded number of lines and letters, whatever the picture:
      // a fixed work on top of the drawing's.
      case TOp::DrawLetters: units = 24 * area + 400 * line(2) + LetterPlacementUnits; break;
      default: break;
    }
    return WorkBase + WorkPerUnit * units;
  }

  static void Overrun(std::uint64_t limit) {
    const TSurfaceRun* run = Current();
    if (run != nullptr)
      run->Broken("a call's work stays within what its arguments and the picture size allow",
                  "more than " + std::to_string(limit) + " memory accesses");
    std::fprintf(stderr, "vorn-fuzz: a call made more than %llu memory accesses\n",
                 static_cast<unsigned long long>(limit));
    std::abort();
  }

  // ---- the rules ----

  // The camera stays finite, and a setter that raised the floating-point
  // error left it exactly as it was (the turn with it).
  void CheckCamera(TOp op, TOutcome outcome, const TCameraState& before) {
    const TCameraState now = CameraOf(FImage);
    for (double v : now.Values)
      if (!std::isfinite(v)) Broken("camera stays finite", std::to_string(v));
    if (!std::isfinite(now.Turn)) Broken("turn stays finite", std::to_string(now.Turn));
    const bool setter = op == TOp::SetDirection || op == TOp::SetUpVector || op == TOp::SetTarget ||
                        op == TOp::SetEye || op == TOp::SetTurn;
    if (setter && outcome == TOutcome::MathError && std::memcmp(&now, &before, sizeof now) != 0)
      Broken("a failed setter leaves the camera and turn as they were", "state changed");
  }

  // Pen and brush change only through their setters, as the canvas rules
  // say; the pen position only through moves and lines; a failed call
  // changes neither.
  void CheckPen(TOp op, const TArgs& a, TOutcome outcome, const TPen& penBefore, const TBrush& brushBefore,
                TPoint penPosBefore) {
    const TCanvas& c = Canvas();
    if (IsFrame(op)) return;
    TPen pen = penBefore;
    TBrush brush = brushBefore;
    if (outcome == TOutcome::Done) {
      switch (op) {
        case TOp::SetPenColor: pen.SetColor(CodeToColor(a.Byte(0))); break;
        case TOp::SetPenColorRaw: pen.SetColor(a.Color(0)); break;
        case TOp::SetPenStyle: pen.SetStyle(static_cast<TPenStyle>(a.Ordinal(0))); break;
        case TOp::SetPenMode: pen.SetMode(static_cast<TPenMode>(a.Ordinal(0))); break;
        case TOp::SetPenWidth: pen.SetWidth(PenWidthOf(a.I32(0))); break;
        case TOp::SetBrushColor: brush.SetColor(CodeToColor(a.Byte(0))); break;
        case TOp::SetBrushColorRaw: brush.SetColor(a.Color(0)); break;
        case TOp::SetBrushStyle: brush.SetStyle(static_cast<TBrushStyle>(a.Ordinal(0))); break;
        case TOp::SetPen: pen = PenOf(a); break;
        case TOp::SetBrush: brush = BrushOf(a, brush); break;
        default: break;
      }
    }
    if (!SamePen(c.Pen, pen)) Broken("the pen follows its setters and nothing else", "pen changed");
    if (!SameBrush(c.Brush, brush))
      Broken("the brush follows its setters and nothing else",
             "brush " + Hex(c.Brush.Color()) + " style " + std::to_string(static_cast<int>(c.Brush.Style())) +
                 ", expected " + Hex(brush.Color()) + " style " + std::to_string(static_cast<int>(brush.Style())));

    if (IsMultiStep(op)) return;
    TPoint expected = penPosBefore;
    bool known = true;
    if (outcome == TOutcome::Done) {
      if (op == TOp::MoveTo || op == TOp::LineTo) expected = {a.I32(0), a.I32(1)};
      if (op == TOp::MoveToUnit || op == TOp::MoveToPlane || op == TOp::MoveToWorld) known = false;
      if (IsLineTo(op)) {
        if (FLines.Count != 1 || FLines.Lines[0].From != penPosBefore)
          Broken("a line starts at the pen position", std::to_string(FLines.Count) + " lines drawn");
        expected = FLines.Lines[0].To;
      }
    } else if (FLines.Count != 0) {
      Broken("a failed call draws nothing", std::to_string(FLines.Count) + " lines drawn");
    }
    if (known && c.PenPos() != expected)
      Broken("the pen position follows moves and lines only",
             PointText(c.PenPos().X, c.PenPos().Y) + ", expected " + PointText(expected.X, expected.Y));
  }

  // The picture after the call equals the reference's: the picture before,
  // with what the call draws by the canvas rules.
  void CheckPicture(TOp op, const TArgs& a, TOutcome outcome, const TPen& penBefore, const TBrush& brushBefore) {
    const bool done = outcome == TOutcome::Done;
    // A call that only set values and succeeded is not compared on its own:
    // a pixel it changed shows at the next compared call, which starts from
    // the picture before it. Most calls are of this kind.
    if (done && OnlySets(op) && FLines.Count == 0) {
      ++FNotCompared;
      return;
    }
    ReadPicture(Canvas(), FAfter);
    if (op == TOp::SetSizeHuge && done) Broken("a size no bitmap can have is refused", "the size was taken");
    if (!IsSizeChange(op) && !IsFrame(op) && (FAfter.Width != FBefore.Width || FAfter.Height != FBefore.Height))
      Broken("only a size change changes the size", PointText(FAfter.Width, FAfter.Height));

    bool modelled = !IsFrame(op) && FLines.Count <= static_cast<int>(FLines.Lines.size());
    const bool paints = op == TOp::ClearImage || op == TOp::FillRect || op == TOp::SetPixel || IsFill(op) ||
                        IsSizeChange(op);
    const bool draws = FLines.Count > 0 || (done && paints);
    // Calls that draw nothing are compared with the picture before them.
    const TPicture* expected = &FBefore;
    if (modelled && draws) {
      FExpected = FBefore;
      if (done) Model(op, a, penBefore, brushBefore);
      // Every line the call drew, in order, each over what the ones before left.
      for (const TLineRecorder::TLine& line : FLines.Lines) {
        const TLineReach reach =
            DrawReferenceLine(FExpected, line.From, line.To, line.Pen, line.Brush, GLimits->WideLineBudget);
        if (!reach.Checked) modelled = false;
        CountLineReach(line.Pen, reach);
      }
      expected = &FExpected;
    }
    if (modelled && FAfter != *expected) ReportDifference(outcome, *expected);
    FollowClearColor(op, a, done, brushBefore);
    FNotCompared = 0;

    // The host hears of every change (a bitmap of no pixels has nothing to show).
    const bool changed = (!modelled || draws) && FAfter != FBefore;
    if (changed && !FAfter.Pixels.empty() && !FListener.HeardSinceTake)
      Broken("the host is told when the picture changes", "not told");
    std::swap(FBefore, FAfter);
  }

  // The colour of the last clear of the whole bitmap, which a growing bitmap
  // gives its new pixels: a clear, or a solid rectangle over the whole picture.
  void FollowClearColor(TOp op, const TArgs& a, bool done, const TBrush& brushBefore) {
    if (IsFrame(op)) FClearKnown = false;
    if (!done || FAfter.Pixels.empty()) return;
    if (op == TOp::ClearImage) FClearColor = a.Color(0) & 0xFFFFFFu, FClearKnown = true;
    const TRect whole{0, 0, FAfter.Width, FAfter.Height};
    if (op == TOp::FillRect && brushBefore.Style() == TBrushStyle::Solid &&
        IntersectRect({a.I32(0), a.I32(1), a.I32(2), a.I32(3)}, whole) == whole)
      FClearColor = brushBefore.Color() & 0xFFFFFFu, FClearKnown = true;
  }

  // The canvas's bounds of a fill, as the reference works them out, on
  // every row of the picture.
  void CheckBounds(const TReferenceBounds& bounds) const {
    for (std::int32_t y = 0; y < FBefore.Height; ++y) {
      std::int64_t left = 0, right = -1;
      if (y >= FBounds.Top() && y < FBounds.Bottom()) left = FBounds.Left(y), right = FBounds.Right(y);
      // Only what falls in the picture matters.
      const std::int64_t width = FBefore.Width;
      const auto clip = [width](std::int64_t& lo, std::int64_t& hi) {
        lo = std::max<std::int64_t>(lo, 0), hi = std::min<std::int64_t>(hi, width - 1);
        if (lo > hi) lo = 0, hi = -1;
      };
      std::int64_t refLeft = bounds.Left(y), refRight = bounds.Right(y);
      clip(left, right);
      clip(refLeft, refRight);
      if (left != refLeft || right != refRight)
        Broken("a fill's bounds are the outline grown by the margin",
               "row " + std::to_string(y) + ": " + std::to_string(left) + " to " + std::to_string(right) +
                   ", expected " + std::to_string(refLeft) + " to " + std::to_string(refRight));
    }
  }

  // What a call that paints without the pen leaves: FExpected, from the
  // picture before it.
  void Model(TOp op, const TArgs& a, const TPen& penBefore, const TBrush& brushBefore) {
    switch (op) {
      case TOp::SetSize:
      case TOp::SetSizeFailing: {
        const std::int32_t w = Canvas().Width(), h = Canvas().Height();
        if (w != std::max(a.I32(0), 0) || h != std::max(a.I32(1), 0))
          Broken("the bitmap takes the size asked for", PointText(w, h));
        // What overlaps is kept; the rest takes the colour of the last clear
        // (after a frame, whose clear is not modelled, the first new pixel's).
        const std::int32_t keepW = std::min(w, FBefore.Width), keepH = std::min(h, FBefore.Height);
        if (!FClearKnown && w > keepW && h > 0) FClearColor = FAfter.At(keepW, 0), FClearKnown = true;
        if (!FClearKnown && h > keepH && w > 0) FClearColor = FAfter.At(0, keepH), FClearKnown = true;
        FExpected.Width = w, FExpected.Height = h;
        FExpected.Pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), FClearColor);
        for (std::int32_t y = 0; y < keepH; ++y)
          for (std::int32_t x = 0; x < keepW; ++x) FExpected.At(x, y) = FBefore.At(x, y);
        break;
      }
      case TOp::FloodFillWithin: {
        const TReferenceBounds bounds(PixelCorners(a), PenWidthOf(a.I32(13)), FBefore.Height);
        CheckBounds(bounds);
        FloodReferenceFill(FExpected, a.I32(0), a.I32(1), a.Color(2), FillStyleOf(a.Ordinal(3)) == TFillStyle::Surface,
                           brushBefore, &bounds);
        break;
      }
      case TOp::FillAtWorldWithin: {
        // Point and corners projected as any world point is.
        auto pixelOf = [this](double wx, double wy, double wz) {
          double px = 0.0, py = 0.0;
          TPoint p;
          FImage.WorldToPlane(wx, wy, wz, px, py);
          FImage.PlaneToPixel(px, py, p.X, p.Y);
          return p;
        };
        const TPoint at = pixelOf(a.Real[1], a.Real[2], a.Real[3]);
        std::vector<TPoint> corners;
        for (const TPoint3D& c : WorldCorners(a)) {
          if (corners.size() == CornerCount(a)) break;
          corners.push_back(pixelOf(c.X, c.Y, c.Z));
        }
        const TReferenceBounds bounds(corners, PenWidthOf(a.I32(17)), FBefore.Height);
        const bool surface = FillStyleOf(a.Ordinal(0)) == TFillStyle::Surface;
        const std::uint32_t key = surface && FBefore.Contains(at.X, at.Y) ? FBefore.At(at.X, at.Y) : penBefore.Color();
        FloodReferenceFill(FExpected, at.X, at.Y, key, surface, brushBefore, &bounds);
        break;
      }
      case TOp::ClearImage: std::fill(FExpected.Pixels.begin(), FExpected.Pixels.end(), a.Color(0) & 0xFFFFFFu); break;
      case TOp::FillRect: FillReferenceRect(FExpected, {a.I32(0), a.I32(1), a.I32(2), a.I32(3)}, brushBefore); break;
      case TOp::SetPixel:
        if (FExpected.Contains(a.I32(0), a.I32(1))) FExpected.At(a.I32(0), a.I32(1)) = a.Color(2) & 0xFFFFFFu;
        break;
      case TOp::FloodFill:
        FloodReferenceFill(FExpected, a.I32(0), a.I32(1), a.Color(2), FillStyleOf(a.Ordinal(3)) == TFillStyle::Surface,
                           brushBefore);
        break;
      case TOp::FillAtPlane:
      case TOp::FillAtWorld: {
        double px = a.Real[1], py = a.Real[2];
        if (op == TOp::FillAtWorld) FImage.WorldToPlane(a.Real[1], a.Real[2], a.Real[3], px, py);
        std::int32_t x = 0, y = 0;
        FImage.PlaneToPixel(px, py, x, y);
        const bool surface = FillStyleOf(a.Ordinal(0)) == TFillStyle::Surface;
        // Surface: the colour under the point before the fill; border: the pen's.
        const std::uint32_t key = surface && FBefore.Contains(x, y) ? FBefore.At(x, y) : penBefore.Color();
        FloodReferenceFill(FExpected, x, y, key, surface, brushBefore);
        break;
      }
      default: break;
    }
  }

  void ReportDifference(TOutcome outcome, const TPicture& expected) const {
    std::string rule = outcome == TOutcome::Done ? "the picture is what the canvas rules draw"
                                                 : "a failed call changes no pixel";
    if (FAfter.Width != expected.Width || FAfter.Height != expected.Height)
      Broken(rule.c_str(), "size " + PointText(FAfter.Width, FAfter.Height) + ", expected " +
                               PointText(expected.Width, expected.Height));
    std::string lines;
    for (const TLineRecorder::TLine& l : FLines.Lines) {
      lines += "; line " + PointText(l.From.X, l.From.Y) + " to " + PointText(l.To.X, l.To.Y) + " pen " +
               Hex(l.Pen.Color()) + " mode " + std::to_string(static_cast<int>(l.Pen.Mode())) + " style " +
               std::to_string(static_cast<int>(l.Pen.Style())) + " width " + std::to_string(l.Pen.Width()) +
               " brush " + Hex(l.Brush.Color()) + " style " + std::to_string(static_cast<int>(l.Brush.Style()));
      if (lines.size() > 600) break;
    }
    int shown = 0;
    std::string pixels;
    for (std::int32_t y = 0; y < FAfter.Height && shown < 4; ++y)
      for (std::int32_t x = 0; x < FAfter.Width && shown < 4; ++x)
        if (FAfter.At(x, y) != expected.At(x, y)) {
          pixels += (shown++ ? ", " : "") + PointText(x, y) + " is " + Hex(FAfter.At(x, y)) + " not " +
                    Hex(expected.At(x, y)) + " (was " +
                    (FBefore.Contains(x, y) ? Hex(FBefore.At(x, y)) : std::string("outside")) + ")";
        }
    if (FNotCompared > 0)
      lines += "; or one of the " + std::to_string(FNotCompared) + " calls before it that only set values";
    Broken(rule.c_str(), "pixel " + pixels + lines);
  }

  // What the host copies: the changed rectangle lies inside the bitmap, and
  // every pixel that changed since the host last looked lies inside it.
  void CheckShown() {
    TCanvas& c = Canvas();
    const TRect r = c.TakeChangedRect();
    FListener.HeardSinceTake = false;
    if (!r.IsEmpty() && IntersectRect(r, c.ClipRect()) != r)
      Broken("the changed rectangle lies inside the bitmap", RectText(r) + " in " + RectText(c.ClipRect()));
    if (c.Width() == FShown.Width && c.Height() == FShown.Height) {
      const auto w = static_cast<std::size_t>(FBefore.Width);
      for (std::int32_t y = 0; y < FBefore.Height; ++y) {
        const auto row = FBefore.Pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * w);
        const auto shown = FShown.Pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * w);
        if (std::equal(row, row + static_cast<std::ptrdiff_t>(w), shown)) continue;
        for (std::int32_t x = 0; x < FBefore.Width; ++x) {
          const bool inside = x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
          if (!inside && FBefore.At(x, y) != FShown.At(x, y))
            Broken("every changed pixel lies in the changed rectangle",
                   "pixel " + PointText(x, y) + " outside " + RectText(r));
        }
      }
    }
    FShown = FBefore;
  }

  static inline TSurfaceRun* GCurrent = nullptr;

  TKivoImage& FImage;
  bool FChecked;
  TViewSettings FView = StartViewSettings();
  TLineRecorder FLines;
  TListener FListener;
  TFillBounds FBounds;
  bool FClearKnown = true;
  std::uint32_t FClearColor = clWhite;
  int FCallNo = 0;
  int FFrames = 0;
  int FNotCompared = 0;  // calls since the picture was last compared
  TOp FOp = TOp::Paint;
  TArgs FArgs;

  // The picture before and after the call, the reference's, and the
  // picture when the host last looked; kept from one input to the next so
  // that a large picture's memory is not made anew for every input.
  static inline TPicture FBefore, FAfter, FExpected, FShown;
};

std::uint32_t InputHash(const std::uint8_t* data, std::size_t size) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (std::size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
  return h;
}

// The surface kept from one input to the next; renewed
// when it cannot be reset.
std::unique_ptr<TKivoImage>& KeptSurface() {
  static std::unique_ptr<TKivoImage> kept;
  if (!kept) {
    kept = std::make_unique<TKivoImage>();
    SetUpSurface(*kept);
  }
  return kept;
}

}  // namespace

void SetSurfaceFuzzTrace(bool On) { GTrace = On; }

void SetSurfaceFuzzMode(bool Full) { GLimits = Full ? &FullLimits : &LightLimits; }

void RepeatEverySurfaceFuzzInput() { GRepeatAll = true; }

const char* SurfaceFuzzModeName() { return GLimits->Name; }

void PrintSurfaceFuzzReport() { PrintReach(stderr); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  // First with the rules, on the kept surface...
  TKivoImage* image = KeptSurface().get();
  // States kept from one input to the next, so that their pictures' memory is too.
  static TSurfaceState first, start, now;
  {
    TSurfaceRun run(*image, true);
    TByteReader in(Data, Size);
    run.Run(in);
    TakeState(*image, first);
  }
  // The kept surface goes back to where a new one starts, for the next input.
  if (start.Picture.Pixels.empty()) {
    TKivoImage fresh;
    SetUpSurface(fresh);
    TakeState(fresh, start);
  }
  if (!ResetSurface(*image)) {
    KeptSurface().reset();
    image = KeptSurface().get();
  }
  TakeState(*image, now);
  const std::string reset = StateDifference(now, start);
  if (!reset.empty()) {
    std::fprintf(stderr, "vorn-fuzz: a kept surface, reset, differs from a new one: %s\n", reset.c_str());
    std::abort();
  }
  // ...then again, without them, on a new surface: the same state. A
  // campaign does this for some inputs, chosen by their bytes: plenty for a
  // rule that any input may break, at a fraction of the cost.
  if (!GRepeatAll && InputHash(Data, Size) % GLimits->RepeatOneIn != 0) return 0;
  TKivoImage fresh;
  SetUpSurface(fresh);
  {
    TSurfaceRun run(fresh, false);
    TByteReader in(Data, Size);
    run.Run(in);
  }
  CountRepeatedInput();
  TakeState(fresh, now);
  const std::string differs = StateDifference(first, now);
  if (!differs.empty()) {
    std::fprintf(stderr, "vorn-fuzz (%s mode): the same input twice left different surfaces: %s\n", GLimits->Name,
                 differs.c_str());
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::fprintf(stderr, "vorn-fuzz: %s mode: pictures start %d x %d, sizes up to %d, %s\n", GLimits->Name,
               GLimits->StartWidth, GLimits->StartHeight, GLimits->MaxSide,
               GLimits->MaxPenWidth < WidestDrawnPen ? "narrow pens" : "any pen width");
  std::atexit(PrintSurfaceFuzzReport);
  return 0;
}
