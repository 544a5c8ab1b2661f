#include "MotionGraphSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "NetPage.h"

namespace {

// A text's width at size 1, near enough to keep labels apart: a wide
// (kanji, kana, full-width) character a size, another half of one.
double WidthOf(const std::string& Text) {
  double width = 0;
  for (std::size_t i = 0; i < Text.size();) {
    const unsigned char c = static_cast<unsigned char>(Text[i]);
    const std::size_t bytes = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
    // Three bytes from U+3000 on are wide; √, ², ³ and the like are not.
    width += bytes == 3 && c >= 0xe3 ? 1.0 : 0.56;
    i += bytes;
  }
  return width;
}

std::string DecimalWords(double Value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", Value);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

// A value for a tick: its exact form where short, else its decimal.
std::string TickWords(const TExactMeasure& Value) {
  if (!Value.Exact.empty() && WidthOf(Value.Exact) <= 4.5) return Value.Exact;
  return DecimalWords(Value.Value);
}

struct TBox {
  double X0, Y0, X1, Y1;
};

bool Overlap(const TBox& a, const TBox& b) { return a.X0 < b.X1 && b.X0 < a.X1 && a.Y0 < b.Y1 && b.Y0 < a.Y1; }

// Whether the segment from P to Q meets the box (Liang and Barsky's clip).
bool Crosses(const TBox& b, TPoint2D P, TPoint2D Q) {
  double t0 = 0, t1 = 1;
  const double dx = Q.X - P.X, dy = Q.Y - P.Y;
  const auto clip = [&](double p, double q) {
    if (p == 0) return q >= 0;
    const double r = q / p;
    if (p < 0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
    return true;
  };
  return clip(-dx, P.X - b.X0) && clip(dx, b.X1 - P.X) && clip(-dy, P.Y - b.Y0) && clip(dy, b.Y1 - P.Y);
}

TRational Clamped(const TRational& t, const TRational& End) { return t < 0 ? TRational(0) : t > End ? End : t; }

}  // namespace

TGraphWordsExtent SheetWordsExtent(const std::string& Text, double Size) {
  return {WidthOf(Text) * Size, 0.8 * Size, 0.25 * Size};
}

TExactMeasure GraphValueAt(const TMotionGraph& Graph, const TRational& Time) {
  TExactMeasure m;
  if (Graph.Pieces.empty()) return m;
  const TRational t = Clamped(Time, Graph.Pieces.back().To);
  for (std::size_t i = 0; i < Graph.Times.size(); ++i)
    if (Graph.Times[i] == t && i < Graph.Values.size()) return Graph.Values[i];
  const auto piece = std::find_if(Graph.Pieces.begin(), Graph.Pieces.end(), [&](const TGraphPiece& p) { return t <= p.To; });
  if (piece->Formula.empty()) {
    // By the samples, in a line between the two about it.
    const double x = t.convert_to<double>();
    for (std::size_t i = 1; i < Graph.Samples.size(); ++i)
      if (Graph.Samples[i][0] >= x) {
        const auto& [x0, y0] = Graph.Samples[i - 1];
        const auto& [x1, y1] = Graph.Samples[i];
        m.Value = x1 > x0 ? y0 + (y1 - y0) * (x - x0) / (x1 - x0) : y1;
        break;
      }
    return m;
  }
  TSurd v;
  for (std::size_t i = piece->Coefficients.size(); i-- > 0;) v = v * TSurd(t) + piece->Coefficients[i];
  // Written as the figure writes its measure (MeasureOfCore), so that the
  // same number reads the same: a length or an area the root of its
  // square, a volume itself or the root of its square.
  if (piece->UnderRoot) return MeasureOf(RootOf(TExactNumber(Sign(v) < 0 ? TSurd() : v)));
  if (Graph.Kind == TFigureKind::Volume && piece->Factor == TSurd(1)) return MeasureOf(NumberOf(TExactNumber(v)));
  return MeasureOf(RootOf(TExactNumber(v * v * piece->Factor)));
}

TGraphLayout MotionGraphLayout(const TMotionGraph& Graph, const TRational& Now, bool English, double Width,
                               double Height, TGraphWordsMeasure Measure) {
  TGraphLayout g;
  g.Width = Width, g.Height = Height;
  if (!Graph.Error.empty() || Graph.Pieces.empty() || !(Width > 0) || !(Height > 0)) return g;
  const double s = std::min(Width / 22, Height / 14);  // the text's size
  const TRational end = Graph.Pieces.back().To;
  // The room the y ticks' words need on the left, and under the x axis
  // the times' words with the axis's name under them.
  double yWords = Measure("0", s).Width;
  for (const TExactMeasure& v : Graph.Values) yWords = std::max(yWords, Measure(TickWords(v), s).Width);
  const std::string& axisX = English ? Graph.AxisXEnglish : Graph.AxisX;
  const std::string& axisY = English ? Graph.AxisYEnglish : Graph.AxisY;
  const TGraphWordsExtent digits = Measure("0", s), xName = Measure(axisX, s), yName = Measure(axisY, s);
  const double tickBelow = 0.4 * s + digits.Above, nameBelow = tickBelow + digits.Below + 0.15 * s + xName.Above;
  const double left = std::min(Width / 3, yWords + 1.2 * s), right = 2.2 * s;
  const double top = std::max(2.6 * s, 0.5 * s + yName.Above + yName.Below + 0.4 * s);
  const double bottom = std::max(2.4 * s, nameBelow + xName.Below + 0.15 * s);
  const TPoint2D o{left, Height - bottom};
  const double plotWidth = Width - left - right, plotHeight = Height - top - bottom;
  const double xEnd = end.convert_to<double>();
  const double yTop = Graph.YMax > 0 ? Graph.YMax : 1;
  // The box's units: the end at nine tenths of the x axis, the top at
  // nine tenths of the y axis, the arrows beyond.
  const auto at = [&](double x, double y) {
    return TPoint2D{o.X + x / xEnd * plotWidth * 0.9, o.Y - y / yTop * plotHeight * 0.88};
  };
  const auto line = [&](TPoint2D a, TPoint2D b, TGraphStroke k) { g.Lines.push_back({a, b, k}); };
  const auto text = [&](TPoint2D a, std::string t, double size, TSheetAnchor anchor = TSheetAnchor::Middle, bool now = false) {
    g.Texts.push_back({a, std::move(t), anchor, size, now});
  };
  // The axes and their arrows.
  const double arrow = 0.5 * s;
  const TPoint2D xTip{o.X + plotWidth, o.Y}, yTip{o.X, o.Y - plotHeight};
  line({o.X - 0.4 * s, o.Y}, xTip, TGraphStroke::Axis);
  line({o.X, o.Y + 0.4 * s}, yTip, TGraphStroke::Axis);
  line(xTip, {xTip.X - arrow, xTip.Y - arrow * 0.6}, TGraphStroke::Axis);
  line(xTip, {xTip.X - arrow, xTip.Y + arrow * 0.6}, TGraphStroke::Axis);
  line(yTip, {yTip.X - arrow * 0.6, yTip.Y + arrow}, TGraphStroke::Axis);
  line(yTip, {yTip.X + arrow * 0.6, yTip.Y + arrow}, TGraphStroke::Axis);
  const double oWidth = Measure("O", s).Width;
  text({o.X - 0.15 * s - oWidth / 2, o.Y + tickBelow}, "O", s);
  text({std::min(xTip.X, Width - xName.Width * 0.5), o.Y + nameBelow}, axisX, s);
  text({std::max(o.X, yName.Width * 0.5), yTip.Y - 0.4 * s - yName.Below}, axisY, s);

  // The corners' times and measures: ticks, words where they have room, guides.
  double lastX = o.X - 0.15 * s;
  std::vector<double> yTaken{o.Y};
  for (std::size_t i = 0; i < Graph.Times.size() && i < Graph.Values.size(); ++i) {
    const double x = Graph.Times[i].convert_to<double>(), y = Graph.Values[i].Value;
    const TPoint2D p = at(x, y);
    if (x > 0) {
      line({p.X, o.Y - 0.25 * s}, {p.X, o.Y + 0.25 * s}, TGraphStroke::Axis);
      const std::string words = Graph.Times[i].str();
      const double w = Measure(words, s).Width;
      // The end's word always; another where it keeps clear of the one before and the end's.
      const double endX = at(xEnd, 0).X;
      const bool isEnd = i + 1 == Graph.Times.size();
      if (isEnd || (p.X - lastX > w + 0.4 * s && endX - p.X > w + 0.4 * s)) {
        text({p.X, o.Y + tickBelow}, words, s);
        lastX = p.X + w / 2;
      }
      if (y > 0) line({p.X, p.Y}, {p.X, o.Y}, TGraphStroke::Guide);
    }
    if (y > 0) {
      if (x > 0) line({o.X, p.Y}, {p.X, p.Y}, TGraphStroke::Guide);
      line({o.X - 0.25 * s, p.Y}, {o.X + 0.25 * s, p.Y}, TGraphStroke::Axis);
      const std::string words = TickWords(Graph.Values[i]);
      const TGraphWordsExtent e = Measure(words, s);
      if (std::none_of(yTaken.begin(), yTaken.end(),
                       [&](double t) { return std::abs(t - p.Y) < e.Above + e.Below + 0.1 * s; })) {
        text({std::max(o.X - 0.45 * s - e.Width / 2, e.Width / 2), p.Y + (e.Above - e.Below) / 2}, words, s);
        yTaken.push_back(p.Y);
      }
    }
  }

  // The curve.
  for (std::size_t i = 1; i < Graph.Samples.size(); ++i)
    line(at(Graph.Samples[i - 1][0], Graph.Samples[i - 1][1]), at(Graph.Samples[i][0], Graph.Samples[i][1]),
         TGraphStroke::Curve);

  // Where a text may go: inside the plot, clear of the texts there, of the
  // curve, the axes and their ticks (a dotted guide it may cross), and of
  // the time shown's dot.
  const double margin = 0.15 * s;
  const auto boxOf = [&](const TGraphText& t) {
    const TGraphWordsExtent e = Measure(t.Text, t.Size);
    const double x0 = t.Anchor == TSheetAnchor::Middle ? t.At.X - e.Width / 2 : t.At.X;
    return TBox{x0 - margin, t.At.Y - e.Above - margin, x0 + e.Width + margin, t.At.Y + e.Below + margin};
  };
  const auto isFree = [&](const TGraphText& t) {
    const TBox b = boxOf(t);
    if (b.X0 < o.X || b.X1 > Width || b.Y0 < 0 || b.Y1 > o.Y) return false;
    for (const TGraphText& other : g.Texts)
      if (Overlap(b, boxOf(other))) return false;
    for (const TGraphLine& l : g.Lines)
      if (l.Stroke != TGraphStroke::Guide && Crosses(b, l.From, l.To)) return false;
    for (const TGraphDot& d : g.Dots)
      if (Overlap(b, {d.At.X - d.Radius, d.At.Y - d.Radius, d.At.X + d.Radius, d.At.Y + d.Radius})) return false;
    return true;
  };
  // Places beside the curve at times of [From, To], each off the curve
  // along its normal on the side Side first (+1 above, -1 below), nearer
  // ones first: the first free one, none where none is.
  const auto placeBeside = [&](std::string Words, double Size, bool Marked, const TRational& From, const TRational& To,
                               int Side) -> bool {
    const TGraphWordsExtent e = Measure(Words, Size);
    const double w = e.Width, high = e.Above + e.Below;
    for (int k = 0; k < 4; ++k)
      for (int side : {Side, -Side})
        for (const TRational& share : {TRational(1, 2), TRational(1, 3), TRational(2, 3), TRational(1, 6), TRational(5, 6)}) {
          const TRational time = From + (To - From) * share;
          const double t = time.convert_to<double>(), h = xEnd / 200;
          const double ta = std::max(0.0, t - h), tb = std::min(xEnd, t + h);
          const TPoint2D p = at(t, GraphValueAt(Graph, time).Value);
          const TPoint2D pa = at(ta, GraphValueAt(Graph, RationalOf(ta)).Value);
          const TPoint2D pb = at(tb, GraphValueAt(Graph, RationalOf(tb)).Value);
          // The curve's direction turned a quarter, upwards on the page.
          double nx = pa.Y - pb.Y, ny = pb.X - pa.X;
          const double length = std::hypot(nx, ny);
          if (length > 0) nx /= length, ny /= length;
          else nx = 0, ny = -1;
          if (ny > 0) nx = -nx, ny = -ny;
          nx *= side, ny *= side;
          const double reach = std::abs(nx) * w / 2 + std::abs(ny) * high / 2 + (0.5 + 1.2 * k) * s;
          const TGraphText candidate{{p.X + nx * reach, p.Y + ny * reach + (e.Above - e.Below) / 2}, Words,
                                     TSheetAnchor::Middle, Size, Marked};
          if (isFree(candidate)) {
            g.Texts.push_back(candidate);
            return true;
          }
        }
    return false;
  };

  // The time shown first: a dotted line up to its point, the dot, its
  // value beside it (at the top right where there is no room beside it).
  const double formulaSize = 0.85 * s;
  const TRational now = Clamped(Now, end);
  const TExactMeasure value = GraphValueAt(Graph, now);
  const TPoint2D n = at(now.convert_to<double>(), value.Value);
  if (n.Y < o.Y) line({n.X, o.Y}, n, TGraphStroke::Now);
  g.Dots.push_back({n, 0.28 * s, true});
  const std::string words = "x = " + now.str() + ", y = " + TickWords(value);
  bool placed = false;
  const TGraphWordsExtent nowWords = Measure(words, formulaSize);
  const double nowWidth = nowWords.Width;
  for (const double dy : {0.35, -0.9, 1.6, -2.2, 2.9})
    for (const double dx : {0.6 * s, -0.6 * s - nowWidth}) {
      const TGraphText candidate{{n.X + dx, n.Y + dy * s}, words, TSheetAnchor::Start, formulaSize, true};
      if (!placed && isFree(candidate)) g.Texts.push_back(candidate), placed = true;
    }
  if (!placed) placed = placeBeside(words, formulaSize, true, now, now, -1);
  // Else over the plot, from the right, clear of the y axis's name; at the
  // top right where nothing is free.
  for (double x = Width - nowWidth / 2 - margin; !placed && x - nowWidth / 2 - margin >= o.X; x -= s) {
    const TGraphText candidate{{x, margin + nowWords.Above + margin}, words, TSheetAnchor::Middle, formulaSize, true};
    if (isFree(candidate)) g.Texts.push_back(candidate), placed = true;
  }
  if (!placed)
    text({Width - nowWidth / 2 - margin, margin + nowWords.Above + margin}, words, formulaSize, TSheetAnchor::Middle, true);

  // Each piece's formula beside it where there is room (x⁴ as x^4, which
  // the sheets' fonts have); a crowded graph leaves them to the facts.
  for (const TGraphPiece& piece : Graph.Pieces) {
    std::string formula = English && !piece.FormulaEnglish.empty() ? piece.FormulaEnglish : piece.Formula;
    for (std::size_t at4 = formula.find("⁴"); at4 != std::string::npos; at4 = formula.find("⁴"))
      formula.replace(at4, std::string("⁴").size(), "^4");
    if (!formula.empty()) placeBeside(formula, formulaSize, false, piece.From, piece.To, 1);
  }
  return g;
}

void DrawMotionGraph(TSheetPainter& Painter, const TMotionGraph& Graph, const TRational& Now, bool English,
                     double WidthMm, double HeightMm) {
  Painter.Paper(WidthMm, HeightMm);
  const TGraphLayout g = MotionGraphLayout(Graph, Now, English, WidthMm, HeightMm);
  const double scale = std::min(WidthMm / 110, HeightMm / 70);
  static constexpr double Dots[] = {0.5, 0.7};
  const double dots[] = {Dots[0] * scale, Dots[1] * scale};
  const struct {
    TGraphStroke Stroke;
    TSheetPen Pen;
  } pens[] = {{TGraphStroke::Guide, {0.2 * scale, dots, 0}},
              {TGraphStroke::Axis, {0.3 * scale, {}, 0}},
              {TGraphStroke::Curve, {0.55 * scale, {}, 0}},
              {TGraphStroke::Now, {0.3 * scale, dots, GraphNowColour}}};
  for (const auto& [stroke, pen] : pens) {
    std::vector<TNetSegment> segments;
    for (const TGraphLine& l : g.Lines)
      if (l.Stroke == stroke) segments.push_back({l.From, l.To});
    Painter.StrokeSegments(segments, pen);
  }
  for (const TGraphDot& d : g.Dots) {
    std::vector<TPoint2D> ring;
    for (int k = 0; k < 24; ++k) {
      const double a = 2 * std::numbers::pi * k / 24;
      ring.push_back({d.At.X + d.Radius * std::cos(a), d.At.Y + d.Radius * std::sin(a)});
    }
    Painter.FillPolygon(ring, 0);
  }
  for (const TGraphText& t : g.Texts)
    Painter.Text(t.At, t.Text, {t.Size, t.Anchor, NetCaptionFont, "IPAGothic, sans-serif", t.Now ? GraphNowColour : 0u});
}
