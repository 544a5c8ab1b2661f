// Reads a byte string as drawing-surface calls with arbitrary arguments on a
// TKivoImage that starts 525 x 500 with its origin set by Paint. Each call
// either succeeds or raises the run time's range-check, overflow or
// floating-point error, and the run goes on with the next call. Anything
// else is a finding: a crash, a sanitizer report, an uncaught exception, a
// broken rule checked below, or (libFuzzer build only) a call slower than
// SlowCallLimit (a whole frame: SlowFrameLimit).
//
// Input: an op byte (taken modulo the number of ops), then the op's
// arguments as its signature in VORN_SURFACE_OPS says:
//   b  one byte                    o  an ordinal: one signed byte
//   u  16 bits, unsigned           s  a size: 16 bits signed, reduced to -600..600
//   c  a 32-bit colour value, raw
//   i  an Integer: a kind byte, then by kind & 3: 0 one signed byte, 1 16 bits
//      signed, 2 32 bits; 3 nothing more, kind >> 2 picks a value of SpecialInts
//   d  a Double: a kind byte, then by kind & 3: 0 one signed byte / 16, 1 16 bits
//      signed / 256, 2 the 8 raw bytes; 3 nothing more, kind >> 2 picks a value
//      of SpecialReals
// Values are little-endian; bytes missing at the end read as zero.
// fuzz/make-seeds.py reads the op list below, so keep one op per line.
#include "SurfaceFuzz.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Frame.h"
#include "KivoImage.h"
#include "PixelOps.h"
#include "RunErrors.h"
#include "SolidTables.h"
#include "ViewSettings.h"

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
  X(DrawFaceMark,   "ddddddddd")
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
constexpr std::size_t MaxArgs = 9;
// Enough calls to build up any state; keeps one input's run short. A frame
// may cost up to 19 whole-picture fills, so an input draws only a few.
constexpr int MaxCallsPerInput = 128;
constexpr int MaxFramesPerInput = 8;
constexpr std::int32_t StartWidth = 525, StartHeight = 500;
// Sizes stay small so that a run stays fast.
constexpr std::int32_t MaxSide = 600;

#ifdef VORN_FUZZ_TIMING
// "A few milliseconds" on a 525 x 500 picture, in the fuzzing build: its
// sanitizers and comparison hooks make the pixel loops some 40 times slower
// than the release build (a whole-picture flood fill takes 0.5 ms there and
// 22 ms here), so 200 ms here is about 5 ms there. A frame may run up to 19
// fills, each of the whole picture with settings the controls never give.
constexpr auto SlowCallLimit = std::chrono::milliseconds(200);
constexpr auto SlowFrameLimit = std::chrono::milliseconds(1000);
#endif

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
      case 's': a.Int[k] = in.Signed16() % (MaxSide + 1); break;
      case 'c': a.Int[k] = static_cast<std::int64_t>(in.Bits(4)); break;
      case 'i': a.Int[k] = in.Integer(); break;
      default: a.Real[k] = in.Real(); break;
    }
  }
  return a;
}

// On with --trace in the replay, or VORN_FUZZ_TRACE=1 in any build.
bool GTrace = std::getenv("VORN_FUZZ_TRACE") != nullptr;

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

// Sees the lines the canvas draws during one call.
class TLineRecorder : public TLineObserver {
public:
  struct TLine {
    TPoint From, To;
    TPen Pen;
    TBrush Brush;
  };
  void LineDrawn(TPoint from, TPoint to, const TPen& pen, const TBrush& brush) override {
    if (Count++ == 0) First = {from, to, pen, brush};
  }
  int Count = 0;
  TLine First;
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

enum class TOutcome { Done, RangeOrOverflow, MathError };

// A hatch or the solid brush as a mask: which pixels of the picture a brush
// of this style paints. Made with FillRect, so that it also checks that a
// fill's hatch lies where a rectangle's does.
std::vector<std::uint8_t> BrushMask(TBrushStyle style, std::int32_t width, std::int32_t height) {
  TCanvas c(width, height);
  c.Brush.SetColor(clBlack);
  c.FillRect(c.ClipRect());
  c.Brush.SetColor(clWhite);
  c.Brush.SetStyle(style);
  c.FillRect(c.ClipRect());
  std::vector<std::uint8_t> mask(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::int32_t y = 0; y < height; ++y)
    for (std::int32_t x = 0; x < width; ++x)
      mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
          c.Pixel(x, y) == clWhite;
  return mask;
}

class TFuzzRun {
public:
  TFuzzRun() {
    FImage.SetSize(StartWidth, StartHeight);
    FImage.Paint();
    FImage.Canvas().SetLineObserver(&FLines);
    Canvas().TakeChangedRect();  // the host shows the new picture whole
    TakeShown();
  }

  void Run(TByteReader& in) {
    for (FCallNo = 0; FCallNo < MaxCallsPerInput && !in.AtEnd(); ++FCallNo) {
      const auto op = static_cast<TOp>(in.Byte() % OpCount);
      const TOpInfo& info = OpInfo[static_cast<std::size_t>(op)];
      const TArgs args = ReadArgs(in, info.Signature);
      if (IsFrame(op) && ++FFrames > MaxFramesPerInput) continue;
      Call(op, args);
    }
    CheckShown();
  }

private:
  TCanvas& Canvas() { return FImage.Canvas(); }
  static bool IsFrame(TOp op) { return op == TOp::DrawSolid || op == TOp::StepOrbit; }

  [[noreturn]] void Broken(const char* rule, const std::string& detail) {
    const TOpInfo& info = OpInfo[static_cast<std::size_t>(FOp)];
    std::fprintf(stderr, "vorn-fuzz: rule broken at call %d, %s(%s): %s: %s\n", FCallNo, info.Name,
                 ArgsText(info.Signature, FArgs).c_str(), rule, detail.c_str());
    std::abort();
  }

  void Call(TOp op, const TArgs& a) {
    FOp = op;
    FArgs = a;
    const TCameraState cameraBefore = CameraOf(FImage);
    const TPen penBefore = Canvas().Pen;
    const TBrush brushBefore = Canvas().Brush;
    const TPoint penPosBefore = Canvas().PenPos();
    if (op == TOp::Paint) CheckShown();  // the host copies what changed, then the control paints
    const bool fill = op == TOp::FloodFill || op == TOp::FillAtPlane || op == TOp::FillAtWorld;
    if (fill) TakePixels(FBefore);
    FLines.Count = 0;

    TOutcome outcome = TOutcome::Done;
    std::string message = "ok";
#ifdef VORN_FUZZ_TIMING
    const auto start = std::chrono::steady_clock::now();
#endif
    try {
      Perform(op, a);
    } catch (const EMathError& e) {
      outcome = TOutcome::MathError;
      message = e.what();
    } catch (const ERunError& e) {
      outcome = TOutcome::RangeOrOverflow;
      message = e.what();
    }
#ifdef VORN_FUZZ_TIMING
    const auto took = std::chrono::steady_clock::now() - start;
    if (GTrace)
      message += " (" +
                 std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(took).count()) + " us)";
    if (took > (IsFrame(op) ? SlowFrameLimit : SlowCallLimit)) {
      const TOpInfo& info = OpInfo[static_cast<std::size_t>(op)];
      std::fprintf(stderr, "vorn-fuzz: call %d, %s(%s) took %lld us\n", FCallNo, info.Name,
                   ArgsText(info.Signature, a).c_str(),
                   static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(took).count()));
      __builtin_trap();
    }
#endif
    if (GTrace) {
      const TOpInfo& info = OpInfo[static_cast<std::size_t>(op)];
      std::fprintf(stderr, "%3d %s(%s): %s\n", FCallNo, info.Name, ArgsText(info.Signature, a).c_str(),
                   message.c_str());
    }

    CheckCamera(op, outcome, cameraBefore);
    if (outcome != TOutcome::Done) return;
    switch (op) {
      case TOp::ClearImage: CheckClear(a.Color(0), penBefore, brushBefore, penPosBefore); break;
      case TOp::LineTo:
      case TOp::LineToUnit:
      case TOp::LineToPlane:
      case TOp::LineToWorld:
        if (FLines.Count == 1) CheckLineAgainstShadow(FLines.First);
        break;
      case TOp::FillRect: CheckRectAgainstShadow({a.I32(0), a.I32(1), a.I32(2), a.I32(3)}); break;
      case TOp::SetPixel: CheckPixelAgainstShadow(a.I32(0), a.I32(1), a.Color(2)); break;
      default: break;
    }
    if (fill) CheckFill(op, a);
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
      case TOp::SetPenWidth: k.SetPenWidth(a.I32(0)); break;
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
      case TOp::ViewSolid: {
        const std::uint8_t start = FaceStartOf(a.Byte(0));
        FView.SolidNo = a.Byte(0);
        FView.FaceStart = start;
        break;
      }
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
    }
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

  // ClearImage paints every pixel and leaves pen, brush and pen position.
  void CheckClear(TColor color, const TPen& pen, const TBrush& brush, TPoint penPos) {
    TCanvas& c = Canvas();
    for (std::int32_t y = 0; y < c.Height(); ++y) {
      const std::uint32_t* row = c.ScanLine(y);
      for (std::int32_t x = 0; x < c.Width(); ++x)
        if (ColorOf(row[x]) != (color & ColorMask))
          Broken("ClearImage paints the whole picture",
                 "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " + std::to_string(c.Pixel(x, y)));
    }
    if (c.Brush.Color() != brush.Color() || c.Brush.Style() != brush.Style())
      Broken("ClearImage leaves the brush", "brush changed");
    if (c.Pen.Color() != pen.Color() || c.Pen.Style() != pen.Style() || c.Pen.Mode() != pen.Mode() ||
        c.Pen.Width() != pen.Width() || c.PenPos() != penPos)
      Broken("ClearImage leaves the pen", "pen changed");
  }

  // What the host copies: the changed rectangle lies inside the bitmap, and
  // every pixel that changed since the host last looked lies inside it.
  void CheckShown() {
    TCanvas& c = Canvas();
    const TRect r = c.TakeChangedRect();
    if (!r.IsEmpty() && IntersectRect(r, c.ClipRect()) != r)
      Broken("the changed rectangle lies inside the bitmap", RectText(r) + " in " + RectText(c.ClipRect()));
    if (c.Width() == FShownWidth && c.Height() == FShownHeight) {
      const auto w = static_cast<std::size_t>(c.Width());
      for (std::int32_t y = 0; y < c.Height(); ++y) {
        const std::uint32_t* now = c.ScanLine(y);
        const std::uint32_t* was = FShown.data() + static_cast<std::size_t>(y) * w;
        if (w == 0 || std::memcmp(now, was, w * sizeof *now) == 0) continue;
        for (std::int32_t x = 0; x < c.Width(); ++x) {
          const bool inside = x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
          if (!inside && ((now[x] ^ was[static_cast<std::size_t>(x)]) & ColorMask) != 0)
            Broken("every changed pixel lies in the changed rectangle",
                   "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") outside " + RectText(r));
        }
      }
    }
    TakeShown();
  }

  void TakeShown() {
    TakePixels(FShown);
    FShownWidth = Canvas().Width();
    FShownHeight = Canvas().Height();
  }

  void TakePixels(std::vector<std::uint32_t>& to) {
    TCanvas& c = Canvas();
    const auto w = static_cast<std::size_t>(c.Width());
    to.resize(w * static_cast<std::size_t>(c.Height()));
    for (std::int32_t y = 0; y < c.Height(); ++y)
      if (w != 0) std::memcpy(to.data() + static_cast<std::size_t>(y) * w, c.ScanLine(y), w * sizeof(std::uint32_t));
  }

  static std::string RectText(const TRect& r) {
    return "(" + std::to_string(r.Left) + ", " + std::to_string(r.Top) + ", " + std::to_string(r.Right) + ", " +
           std::to_string(r.Bottom) + ")";
  }

  // A fill paints exactly the 4-connected region of its start pixel, as a
  // plain search over the picture before the call finds it: with the brush
  // colour where the brush paints, everything else unchanged.
  void CheckFill(TOp op, const TArgs& a) {
    TCanvas& c = Canvas();
    std::int32_t x = 0, y = 0;
    bool surface = true;
    TColor key = 0;
    if (op == TOp::FloodFill) {
      x = a.I32(0), y = a.I32(1), key = a.Color(2), surface = FillStyleOf(a.Ordinal(3)) == TFillStyle::Surface;
    } else {
      double px = a.Real[1], py = a.Real[2];
      if (op == TOp::FillAtWorld) FImage.WorldToPlane(a.Real[1], a.Real[2], a.Real[3], px, py);
      FImage.PlaneToPixel(px, py, x, y);
      surface = FillStyleOf(a.Ordinal(0)) == TFillStyle::Surface;
      // Surface: the colour under the point before the fill; border: the pen's.
      key = c.Pen.Color();
      if (surface && x >= 0 && y >= 0 && x < c.Width() && y < c.Height())
        key = ColorOf(FBefore[static_cast<std::size_t>(y) * static_cast<std::size_t>(c.Width()) + static_cast<std::size_t>(x)]);
    }
    key &= ColorMask;
    const std::int32_t w = c.Width(), h = c.Height();
    const auto at = [w](std::int32_t px, std::int32_t py) {
      return static_cast<std::size_t>(py) * static_cast<std::size_t>(w) + static_cast<std::size_t>(px);
    };
    std::vector<std::uint32_t> expected(FBefore.size());
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = ColorOf(FBefore[i]);
    const bool inside = x >= 0 && y >= 0 && x < w && y < h;
    if (inside && c.Brush.Style() != TBrushStyle::Clear) {
      const std::vector<std::uint8_t>& mask = MaskFor(c.Brush.Style(), w, h);
      const std::uint32_t brush = c.Brush.Color() & ColorMask;
      auto open = [&](std::size_t i) { return (ColorOf(FBefore[i]) == key) == surface; };
      std::vector<std::uint8_t> seen(expected.size(), 0);
      std::vector<TPoint> stack;
      if (open(at(x, y))) stack.push_back({x, y}), seen[at(x, y)] = 1;
      while (!stack.empty()) {
        const TPoint p = stack.back();
        stack.pop_back();
        if (mask[at(p.X, p.Y)]) expected[at(p.X, p.Y)] = brush;
        for (const TPoint n : {TPoint{p.X - 1, p.Y}, TPoint{p.X + 1, p.Y}, TPoint{p.X, p.Y - 1}, TPoint{p.X, p.Y + 1}}) {
          if (n.X < 0 || n.Y < 0 || n.X >= w || n.Y >= h || seen[at(n.X, n.Y)] || !open(at(n.X, n.Y))) continue;
          seen[at(n.X, n.Y)] = 1;
          stack.push_back(n);
        }
      }
    }
    for (std::int32_t py = 0; py < h; ++py) {
      const std::uint32_t* row = c.ScanLine(py);
      for (std::int32_t px = 0; px < w; ++px)
        if (ColorOf(row[px]) != expected[at(px, py)])
          Broken("a fill paints its region and nothing else",
                 "pixel (" + std::to_string(px) + ", " + std::to_string(py) + ") is " + std::to_string(c.Pixel(px, py)) +
                     ", expected " + std::to_string(expected[at(px, py)]));
    }
  }

  // Masks depend on style and size only, so they are kept from one input to
  // the next.
  static const std::vector<std::uint8_t>& MaskFor(TBrushStyle style, std::int32_t w, std::int32_t h) {
    struct TMask {
      std::int32_t Width = 0, Height = 0;
      std::vector<std::uint8_t> Mask;
    };
    static std::array<TMask, BrushStyleCount> masks;
    TMask& m = masks[static_cast<std::size_t>(style)];
    if (m.Width != w || m.Height != h || m.Mask.empty()) m = {w, h, BrushMask(style, w, h)};
    return m.Mask;
  }

  // ---- the shadow: a line, rectangle or pixel drawn on a canvas of the
  // picture's size and again, moved by ShadowMargin and with the reference
  // routines, on one larger on every side must set the same pixels; a write
  // that wraps from one row into another or leaves the picture shows up as
  // a difference. ----

  static constexpr std::int32_t ShadowMargin = 64;  // a multiple of 8 keeps hatches in phase

  bool ShadowReady() {
    const std::int32_t w = Canvas().Width(), h = Canvas().Height();
    if (w == 0 || h == 0) return false;
    if (!FSmall || FSmall->Width() != w || FSmall->Height() != h) {
      FSmall = std::make_unique<TCanvas>(w, h);
      FLarge = std::make_unique<TCanvas>(w + 2 * ShadowMargin, h + 2 * ShadowMargin);
      // The larger one draws with the plain reference routines, so the fast
      // paths are held to them as well.
      FLarge->UseReferenceRoutines(true);
    }
    return true;
  }

  // v moved by the margin, when that fits 32 bits.
  static bool Moved(std::int32_t v, std::int32_t& out) {
    const std::int64_t m = std::int64_t{v} + ShadowMargin;
    if (m > INT32_MAX) return false;
    out = static_cast<std::int32_t>(m);
    return true;
  }

  void CheckLineAgainstShadow(const TLineRecorder::TLine& line) {
    TPoint from, to;
    if (!ShadowReady() || !Moved(line.From.X, from.X) || !Moved(line.From.Y, from.Y) || !Moved(line.To.X, to.X) ||
        !Moved(line.To.Y, to.Y))
      return;
    for (TCanvas* c : {FSmall.get(), FLarge.get()}) {
      c->Pen = line.Pen;
      c->Brush = line.Brush;
    }
    FSmall->MoveTo(line.From.X, line.From.Y);
    FSmall->LineTo(line.To.X, line.To.Y);
    FLarge->MoveTo(from.X, from.Y);
    FLarge->LineTo(to.X, to.Y);
    CompareShadow("line");
  }

  void CheckRectAgainstShadow(const TRect& r) {
    TRect moved;
    if (!ShadowReady() || !Moved(r.Left, moved.Left) || !Moved(r.Top, moved.Top) || !Moved(r.Right, moved.Right) ||
        !Moved(r.Bottom, moved.Bottom))
      return;
    FSmall->Brush = FLarge->Brush = Canvas().Brush;
    FSmall->FillRect(r);
    FLarge->FillRect(moved);
    CompareShadow("rectangle");
  }

  void CheckPixelAgainstShadow(std::int32_t x, std::int32_t y, TColor color) {
    std::int32_t mx = 0, my = 0;
    if (!ShadowReady() || !Moved(x, mx) || !Moved(y, my)) return;
    FSmall->SetPixel(x, y, color);
    FLarge->SetPixel(mx, my, color);
    CompareShadow("pixel");
  }

  void CompareShadow(const char* what) {
    const std::int32_t w = FSmall->Width(), h = FSmall->Height();
    for (std::int32_t y = 0; y < h; ++y) {
      const std::uint32_t* small = FSmall->ScanLine(y);
      const std::uint32_t* large = FLarge->ScanLine(y + ShadowMargin) + ShadowMargin;
      if (std::memcmp(small, large, static_cast<std::size_t>(w) * sizeof *small) == 0) continue;
      for (std::int32_t x = 0; x < w; ++x)
        if (((small[x] ^ large[x]) & ColorMask) != 0)
          Broken("a clipped drawing equals the unclipped one inside the picture",
                 std::string(what) + ": pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                     std::to_string(FSmall->Pixel(x, y)) + " instead of " +
                     std::to_string(FLarge->Pixel(x + ShadowMargin, y + ShadowMargin)));
    }
  }

  TKivoImage FImage;
  TViewSettings FView = StartViewSettings();
  TLineRecorder FLines;
  int FCallNo = 0;
  int FFrames = 0;
  TOp FOp = TOp::Paint;
  TArgs FArgs;

  std::vector<std::uint32_t> FShown;  // the picture when the host last looked
  std::int32_t FShownWidth = 0, FShownHeight = 0;
  std::vector<std::uint32_t> FBefore;  // the picture before a fill
  std::unique_ptr<TCanvas> FSmall, FLarge;
};

}  // namespace

void SetSurfaceFuzzTrace(bool On) { GTrace = On; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  TByteReader in(Data, Size);
  TFuzzRun run;
  run.Run(in);
  return 0;
}
