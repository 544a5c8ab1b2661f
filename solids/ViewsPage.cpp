#include "ViewsPage.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "PieceViews.h"
#include "SectionViews.h"
#include "SolidWords.h"
#include "TwoViews.h"

namespace {

// Between the ground line and the top view.
constexpr double GapMm = 12;
// How far the ground line runs past the views on either side.
constexpr double GroundPastMm = 10;

// Drops a trailing ".0", so "30.0" becomes "30" while "22.5" stays; the length test keeps substr
// from starting before the text.
std::string Degrees(double Turn) {
  const std::string text = Decimals(Turn, 1);
  return text.size() > 2 && text.substr(text.size() - 2) == ".0" ? text.substr(0, text.size() - 2) : text;
}

// A coordinate for JSON: no "-0" where a corner lies on an axis.
std::string Coordinate(double Value) { return Decimals(std::abs(Value) < 5e-13 ? 0.0 : Value, 12); }

}  // namespace

TNetPage LayOutViewsPage(int SolidNo, double TurnDegrees, TPaper Paper, const TSection* Section, double PieceSide) {
  const TTwoViews v = TwoViewsOf(SolidNo, TurnDegrees);
  TNetPage page;
  page.WidthMm = Paper == TPaper::A4 ? 210 : 215.9;
  page.HeightMm = Paper == TPaper::A4 ? 297 : 279.4;
  const double roomWidth = page.WidthMm - 2 * NetMarginMm - 2 * GroundPastMm;
  const double roomHeight = page.HeightMm - 2 * NetMarginMm - NetCaptionMm - GapMm;
  // A tidy length: the largest whole tenth of a millimetre that fits.
  const double e = std::floor(std::min(roomWidth / (2 * v.HalfWidth), roomHeight / (v.Height + 2 * v.HalfDepth)) * 10) / 10;
  page.EdgeMm = e;
  const double centreX = page.WidthMm / 2;
  const double top = NetMarginMm + (roomHeight - e * (v.Height + 2 * v.HalfDepth)) / 2;
  const double ground = top + e * v.Height;
  const double topView = ground + GapMm + e * v.HalfDepth;  // the top view's axis
  const auto onFront = [&](const std::array<double, 2>& p) { return TPoint2D{centreX + e * p[0], ground - e * p[1]}; };
  const auto onTop = [&](const std::array<double, 2>& p) { return TPoint2D{centreX + e * p[0], topView + e * p[1]}; };
  const auto add = [&](std::span<const TViewLine> lines, const auto& onPage) {
    for (const TViewLine& l : lines) (l.Hidden ? page.Folds : page.Cuts).push_back({onPage(l.From), onPage(l.To)});
  };
  const auto addSides = [&](const TSectionViews& section) {
    const auto sides = [&](std::span<const TViewLine> lines, const auto& onPage) {
      for (const TViewLine& l : lines)
        (l.Hidden ? page.SectionHidden : page.Section).push_back({onPage(l.From), onPage(l.To)});
    };
    sides({section.Front.data(), section.FrontCount}, onFront);
    sides({section.Top.data(), section.TopCount}, onTop);
  };
  const bool cut = Section != nullptr && Section->SolidNo == SolidNo;
  if (cut && PieceSide != 0) {
    const TPieceViews piece = PieceViewsOf(v, *Section, PieceSide);
    add({piece.Front.data(), piece.FrontCount}, onFront);
    add({piece.Top.data(), piece.TopCount}, onTop);
    addSides(piece.Section);
  } else {
    add(v.Front, onFront);
    add(v.Top, onTop);
    if (cut) addSides(SectionViewsOf(v, *Section));
  }
  const double half = e * v.HalfWidth + GroundPastMm;
  page.Cuts.push_back({{centreX - half, ground}, {centreX + half, ground}});
  page.CaptionLineMm = 5.5;
  page.CaptionAt = {NetMarginMm, page.HeightMm - NetMarginMm - NetCaptionMm + 4.5};
  return page;
}

std::vector<std::string> ViewsCaption(int SolidNo, double TurnDegrees, double EdgeMm, bool English) {
  // One decimal is enough for an edge that LayOutViewsPage cut to whole tenths.
  const std::string edge = Decimals(EdgeMm, 1) + " mm";
  if (English)
    return {std::string(SolidName(SolidNo, true)) + ": front view (above) and top view (below)",
            "turned " + Degrees(TurnDegrees) + "°, edge " + edge};
  return {std::string(SolidName(SolidNo, false)) + "の投影図（上：立面図、下：平面図）",
          "回転 " + Degrees(TurnDegrees) + "°、辺の長さ " + edge};
}

std::string ViewsJson(int SolidNo, double TurnDegrees) {
  const TTwoViews v = TwoViewsOf(SolidNo, TurnDegrees);
  const auto lines = [](const std::vector<TViewLine>& list) {
    std::string out = "[";
    // The text starts as "[", so a size above 1 means an item precedes and a comma is due.
    for (const TViewLine& l : list)
      out += std::string(out.size() > 1 ? ",\n    " : "\n    ") + "{\"from\": [" + Coordinate(l.From[0]) + ", " +
             Coordinate(l.From[1]) + "], \"to\": [" + Coordinate(l.To[0]) + ", " + Coordinate(l.To[1]) +
             "], \"hidden\": " + (l.Hidden ? "true" : "false") + "}";
    return out + "\n  ]";
  };
  return "{\n  \"solid\": \"" + std::string(SolidName(SolidNo, true)) + "\",\n  \"turn\": " + Degrees(TurnDegrees) +
         ",\n  \"height\": " + Decimals(v.Height, 12) + ",\n  \"front\": " + lines(v.Front) + ",\n  \"top\": " +
         lines(v.Top) + "\n}\n";
}
