#include "CountFrame.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "ColorCodes.h"
#include "FrameFaces.h"
#include "LetterGlyphs.h"
#include "RunErrors.h"
#include "TaskState.h"

namespace {

constexpr std::uint8_t White = 7, LightGrey = 15;
constexpr std::int32_t GlyphScale = 2;   // device pixels of a glyph pixel at ratio 1
constexpr std::int32_t RingRadius = 6;   // pixels, the newest corner's a third more
constexpr std::int32_t HatchGap = 6;     // pixels between a counted face's hatch lines
constexpr std::int32_t LabelAway = 12;   // pixels from the element to its label's centre
constexpr std::int32_t Margin = 8;       // pixels of the running count from the picture's corner

struct TPixel {
  double X = 0, Y = 0;
};

TPixel PixelOf(const TKivoImage& Image, const TPoint3D& P) {
  double px = 0, py = 0;
  Image.WorldToPlane(P.X, P.Y, P.Z, px, py);
  // The plane's pixel rounded, as the lines are drawn.
  std::int32_t x = 0, y = 0;
  Image.PlaneToPixel(px, py, x, y);
  return {static_cast<double>(x), static_cast<double>(y)};
}

std::int32_t Whole(double V) { return static_cast<std::int32_t>(std::clamp(std::round(V), -1e9, 1e9)); }

void Line(TCanvas& Canvas, TPixel A, TPixel B) {
  Canvas.MoveTo(Whole(A.X), Whole(A.Y));
  Canvas.LineTo(Whole(B.X), Whole(B.Y));
}

bool Seen(const TViewSettings& View, const TPoint3D& Facing) { return Dot(Minus(View.EyePos, View.LookAt), Facing) >= 0; }

// The pen of a counted element: the newest white, the others the count's
// colour; in front solid and Width wide, behind dim dots a device pixel's scale.
void SetCountPen(const TViewSettings& View, TKivoImage& Image, bool Front, bool Newest, std::int32_t Width) {
  const std::uint8_t colour = Newest ? White : CountPenColor(View.ColorNo);
  Image.SetPenMode(TPenMode::Copy);
  Image.SetPenStyle(Front ? TPenStyle::Solid : TPenStyle::Dot);
  Image.SetPenWidth(Front ? Width : 0);
  Image.SetPenColor(Front ? colour : Newest ? LightGrey : RangeChecked<std::uint8_t>(colour + 8, 0, 255));
}

void DrawRing(TCanvas& Canvas, TPixel C, double Radius) {
  constexpr int sides = 16;
  for (int k = 0; k < sides; ++k) {
    const double a = 2 * std::numbers::pi * k / sides, b = 2 * std::numbers::pi * (k + 1) / sides;
    Line(Canvas, {C.X + Radius * std::cos(a), C.Y + Radius * std::sin(a)}, {C.X + Radius * std::cos(b), C.Y + Radius * std::sin(b)});
  }
}

// Lines across the polygon at 45 degrees, Gap pixels apart, each clipped
// to it (the polygon is convex: a face seen from either side).
void HatchPolygon(TCanvas& Canvas, const std::vector<TPixel>& Corners, double Gap) {
  if (Corners.size() < 3) return;
  double lo = 1e300, hi = -1e300;
  for (const TPixel& p : Corners) lo = std::min(lo, p.X - p.Y), hi = std::max(hi, p.X - p.Y);
  if (hi - lo > 1e5) return;  // a face the eye is inside of
  for (double c = std::ceil(lo / Gap) * Gap; c <= hi; c += Gap) {
    // Where x − y = c meets the polygon's sides, by x.
    double x0 = 1e300, x1 = -1e300;
    for (std::size_t k = 0; k < Corners.size(); ++k) {
      const TPixel& a = Corners[k];
      const TPixel& b = Corners[(k + 1) % Corners.size()];
      const double da = a.X - a.Y - c, db = b.X - b.Y - c;
      if ((da < 0) == (db < 0) && da != 0) continue;
      const double t = da == db ? 0 : da / (da - db);
      const double x = a.X + t * (b.X - a.X);
      x0 = std::min(x0, x), x1 = std::max(x1, x);
    }
    if (x1 - x0 >= 1) Line(Canvas, {x0, x0 - c}, {x1, x1 - c});
  }
}

// The element's label beside it, away from the solid's centre as the picture shows it.
// A face's number stands on the face itself (OnIt).
void DrawLabel(TCanvas& Canvas, TPixel At, TPixel Centre, const std::string& Text, TColor Colour, std::int32_t Scale,
               std::int32_t DevicePixel, bool OnIt) {
  double dx = At.X - Centre.X, dy = At.Y - Centre.Y;
  const double length = std::hypot(dx, dy);
  if (length < 1e-9) dx = 1, dy = -1;
  const double away = OnIt ? 0 : LabelAway * DevicePixel + GlyphHeight * Scale / 2.0;
  const double n = std::hypot(dx, dy);
  const double x = At.X + dx / n * away, y = At.Y + dy / n * away;
  const std::int32_t width = GlyphTextWidth(Text, Scale);
  const std::int32_t left = Whole(x - width / 2.0), top = Whole(y - GlyphHeight * Scale / 2.0);
  // On a black ground a glyph pixel wide, so that a hatch or a line under it leaves it readable.
  for (std::int32_t py = std::max(0, top - Scale); py < std::min(Canvas.Height(), top + (GlyphHeight + 1) * Scale); ++py)
    for (std::int32_t px = std::max(0, left - Scale); px < std::min(Canvas.Width(), left + width + Scale); ++px)
      Canvas.SetPixel(px, py, clBlack);
  DrawGlyphText(Canvas, left, top, Text, Colour, Scale);
}

}  // namespace

int CountedNow(const TCountState& Count, int Total) {
  const int at = std::clamp(Count.Counted, 0, Total);
  if (Count.Run <= 0 || Total <= 0) return at;
  // To the end, a rest there, and again from none.
  const long long cycle = Total + 1 + CountRestSteps;
  const long long steps = static_cast<long long>(std::floor(Count.Tick / Count.Run));
  const long long place = ((at + steps) % cycle + cycle) % cycle;
  return static_cast<int>(std::min<long long>(place, Total));
}

TCountShown CountShownOf(const TViewSettings& View, const TTaskState& Tasks, const std::optional<TSection>& Section) {
  TCountShown shown;
  if (const std::optional<double> t = FamilyTNow(Tasks)) {
    shown.Solid = CountedFamilySolid(View.SolidNo, *t);
  } else if (Section && Tasks.Cut && Tasks.Cut->SolidNo == View.SolidNo && Tasks.Cut->Pieces != TCutPieces::AsCut) {
    const double first = FirstPieceSide(*Section);
    const double side = Tasks.Cut->Pieces == TCutPieces::Second ? -first : first;
    shown.Solid = CountedPiece(*Section, side);
    const TPoint3D shift = PieceShift(*Section, side, CutApartNow(*Tasks.Cut));
    for (TPoint3D& p : shown.Solid.Corners) p = Plus(p, shift);
  } else {
    shown.Solid = CountedRegularSolid(View.SolidNo);
  }
  shown.Order = CountOrderOn(shown.Solid, View.SolidNo);
  return shown;
}

std::uint8_t CountPenColor(std::uint8_t ColorNo) { return ColorNo == 2 ? 5 : 2; }

void DrawCount(const TViewSettings& View, TKivoImage& Image, const TCountShown& Shown, const TCountState& Count) {
  const TCountOrder& order = Shown.Order;
  const int total = order.Total(Count.What);
  const int counted = CountedNow(Count, total);
  TCanvas& canvas = Image.Canvas();
  const TPen pen = canvas.Pen;
  const std::int32_t dp = Image.DevicePixels(1);
  const std::int32_t front = FrontFacePenWidth(Image);
  TPoint3D centre3{};
  for (const TPoint3D& p : Shown.Solid.Corners) centre3 = Plus(centre3, p);
  const double n = static_cast<double>(std::max<std::size_t>(Shown.Solid.Corners.size(), 1));
  const TPixel centre = PixelOf(Image, {centre3.X / n, centre3.Y / n, centre3.Z / n});
  const auto corner = [&](int i) { return Shown.Solid.Corners.at(static_cast<std::size_t>(i)); };
  // Those behind first, so that the ones in front stand over them; the newest last.
  for (const int pass : {0, 1, 2})
    for (int k = 0; k < counted; ++k) {
      const bool newest = k == counted - 1;
      const TCountedPlace place = CountedPlaceOf(Shown.Solid, order, Count.What, k);
      const bool seen = Seen(View, place.Facing);
      if ((pass == 2) != newest || (pass < 2 && (pass == 1) != seen)) continue;
      switch (Count.What) {
        case TCountWhat::Corners:
          SetCountPen(View, Image, seen, newest, front);
          DrawRing(canvas, PixelOf(Image, place.At), (newest ? RingRadius * 4 / 3 : RingRadius) * dp);
          break;
        case TCountWhat::Edges: {
          SetCountPen(View, Image, seen, newest, 2 * front);
          const TCountedEdge& e = order.Edges.at(static_cast<std::size_t>(k));
          Line(canvas, PixelOf(Image, corner(e.A)), PixelOf(Image, corner(e.B)));
          break;
        }
        case TCountWhat::Faces: {
          SetCountPen(View, Image, seen, newest, dp);
          std::vector<TPixel> outline;
          for (int i : Shown.Solid.Faces.at(static_cast<std::size_t>(order.Faces.at(static_cast<std::size_t>(k)))))
            outline.push_back(PixelOf(Image, corner(i)));
          HatchPolygon(canvas, outline, HatchGap * dp);
          break;
        }
      }
      if (newest) {
        const std::int32_t scale = Image.DevicePixels(GlyphScale);
        DrawLabel(canvas, PixelOf(Image, place.At), centre, CountLabel(Shown.Solid, order, Count.What, k),
                  CodeToColor(seen ? White : LightGrey), scale, dp, Count.What == TCountWhat::Faces);
      }
    }
  // The running count, and at the end the three counts and V − E + F.
  const std::int32_t scale = Image.DevicePixels(GlyphScale);
  const char letter = Count.What == TCountWhat::Corners ? 'V' : Count.What == TCountWhat::Edges ? 'E' : 'F';
  const std::int32_t left = Margin * dp, line = (GlyphHeight + 4) * scale;
  DrawGlyphText(canvas, left, left, std::string(1, letter) + " " + std::to_string(counted), CodeToColor(White), scale);
  if (counted == total) {
    const std::string v = std::to_string(order.V()), e = std::to_string(order.E()), f = std::to_string(order.F());
    DrawGlyphText(canvas, left, left + line, "V=" + v + " E=" + e + " F=" + f, CodeToColor(White), scale);
    DrawGlyphText(canvas, left, left + 2 * line,
                  "V-E+F=" + v + "-" + e + "+" + f + "=" + std::to_string(order.V() - order.E() + order.F()),
                  CodeToColor(White), scale);
  }
  canvas.Pen = pen;
}

const char* CountWhatName(TCountWhat What) {
  switch (What) {
    case TCountWhat::Corners: return "corners";
    case TCountWhat::Edges: return "edges";
    case TCountWhat::Faces: return "faces";
  }
  return "";
}

std::optional<TCountWhat> CountWhatNamed(std::string_view Name) {
  for (const TCountWhat what : {TCountWhat::Corners, TCountWhat::Edges, TCountWhat::Faces})
    if (Name == CountWhatName(what)) return what;
  return std::nullopt;
}

std::string CountFactsText(const TCountShown& Shown, const TCountState& Count, bool English) {
  const int total = Shown.Order.Total(Count.What);
  const int counted = CountedNow(Count, total);
  const char* what = English ? CountWhatName(Count.What)
                     : Count.What == TCountWhat::Corners ? "頂点"
                     : Count.What == TCountWhat::Edges   ? "辺"
                                                         : "面";
  return std::string(English ? "counting " : "数える：") + what + (English ? ": " : " ") + std::to_string(counted) +
         " / " + std::to_string(total) + "\nV − E + F = " + EulerWords(Shown.Order) + "\n";
}

std::string CountJson(const TCountShown& Shown, const TCountState& Count) {
  const int total = Shown.Order.Total(Count.What);
  return "\"count\": {\"what\": \"" + std::string(CountWhatName(Count.What)) +
         "\", \"counted\": " + std::to_string(CountedNow(Count, total)) + ", \"total\": " + std::to_string(total) +
         ", \"euler\": \"" + EulerWords(Shown.Order) + "\"}";
}
