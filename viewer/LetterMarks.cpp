#include "LetterMarks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ColorCodes.h"
#include "CornerLetters.h"
#include "ExactCorners.h"
#include "FrameFaces.h"
#include "LetterGlyphs.h"
#include "RunErrors.h"
#include "SolidTables.h"
#include "Unfolding.h"
#include "Viewer.h"

namespace {

// A glyph pixel is this many device pixels across, and a letter's centre
// this many glyph heights out from its corner.
constexpr std::int32_t GlyphScale = 2;
constexpr double Out = 1.1;
// The places tried, nearest first: out along the corner's direction by
// these many of the first reach, turned by these many degrees; the first
// five turns at every reach before the others at any.
constexpr double Reaches[] = {1, 1.25, 1.55, 1.9, 2.35, 2.9, 3.6, 4.5, 5.6, 7, 8.7, 10.8, 13.5, 16.8};
constexpr int Turns[] = {0,   30,  -30, 60,  -60, 15,  -15,  45,  -45,  75,  -75,  90,   -90,
                         105, -105, 120, -120, 135, -135, 150, -150, 165, -165, 180};
constexpr int NearTurns = 5;
// A letter moved further than this part of the first reach from its first
// place has a leader.
constexpr double LeaderPast = 0.6;
// Corners this close to the cut's plane lie on it.
constexpr double OnPlane = 1e-6;
// How near a section's corner a corner of the solid is one the plane passes through.
constexpr double NearCorner = 1e-3;
// Two letters this many glyph pixels apart at least, so that each reads alone.
constexpr int LetterGap = 3;

constexpr std::size_t MaxLines = 200;
constexpr std::size_t MaxAreas = 24;
constexpr std::size_t MaxAreaCorners = 12;
constexpr int MaxFaceCorners = 5;

struct TXY {
  double X = 0, Y = 0;
};

struct TBox {
  double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
  TBox Grown(double By) const { return {X0 - By, Y0 - By, X1 + By, Y1 + By}; }
};

// A convex polygon in pixels.
struct TArea {
  std::array<TXY, MaxAreaCorners> P{};
  std::size_t Count = 0;
};

struct TSegment {
  TXY A, B;
};

// A corner where the picture has it, with the faces there (their centres
// summed), before its letter is placed.
struct TMark {
  int Vertex = 0;
  TPoint3D At;
  TPoint3D FaceSum;
  int Faces = 0;
  bool Front = false;
};

// Whether Box and the convex polygon P (a segment when two corners) share
// a point: no axis of either separates them.
bool Overlaps(const TBox& Box, const TXY* P, std::size_t N) {
  double minX = P[0].X, maxX = P[0].X, minY = P[0].Y, maxY = P[0].Y;
  for (std::size_t i = 1; i < N; ++i) {
    minX = std::min(minX, P[i].X), maxX = std::max(maxX, P[i].X);
    minY = std::min(minY, P[i].Y), maxY = std::max(maxY, P[i].Y);
  }
  if (maxX < Box.X0 || minX > Box.X1 || maxY < Box.Y0 || minY > Box.Y1) return false;
  const std::size_t edges = N == 2 ? 1 : N;
  for (std::size_t i = 0; i < edges; ++i) {
    const TXY& a = P[i];
    const TXY& b = P[(i + 1) % N];
    const double nx = a.Y - b.Y, ny = b.X - a.X;
    if (nx == 0 && ny == 0) continue;
    const double c0 = Box.X0 * nx + Box.Y0 * ny, c1 = Box.X1 * nx + Box.Y0 * ny;
    const double c2 = Box.X0 * nx + Box.Y1 * ny, c3 = Box.X1 * nx + Box.Y1 * ny;
    const double boxMin = std::min({c0, c1, c2, c3}), boxMax = std::max({c0, c1, c2, c3});
    double pMin = P[0].X * nx + P[0].Y * ny, pMax = pMin;
    for (std::size_t j = 1; j < N; ++j) {
      const double d = P[j].X * nx + P[j].Y * ny;
      pMin = std::min(pMin, d), pMax = std::max(pMax, d);
    }
    if (boxMax < pMin || pMax < boxMin) return false;
  }
  return true;
}

bool BoxesOverlap(const TBox& A, const TBox& B) { return A.X0 <= B.X1 && B.X0 <= A.X1 && A.Y0 <= B.Y1 && B.Y0 <= A.Y1; }

// Zoomed in far (大きく表示 on a projector), the letters grow with the
// solid so that they stay readable from the back of a room: a glyph pixel
// one device scale more for each two times the design's zoom; up to twice
// the design's zoom, the design's letters.
std::int32_t ZoomGrowth(const TKivoImage& Image) {
  const double factor = Image.Zoom().X / (TViewer::StartZoom * std::max(1.0, Image.PixelRatio()));
  return static_cast<std::int32_t>(std::clamp(std::lround(factor / 2), 1L, 8L));
}

// Pixels are clamped to the 32-bit range: a letter there is off the picture.
std::int32_t PixelOf(double P) {
  return static_cast<std::int32_t>(std::clamp(std::round(P), -2147483648.0, 2147483647.0));
}

class TPlacer {
 public:
  TPlacer(const TViewSettings& View, const TKivoImage& Image, const TLetteredSolid& Solid)
      : FView(View), FImage(Image), FSolid(Solid) {}

  TLetterPlaces Place() {
    TLetterPlaces places;
    places.Scale = FImage.DevicePixels(GlyphScale) * ZoomGrowth(FImage);
    FScale = places.Scale;
    FReach = Out * GlyphHeight * FScale;
    FLinePad = FScale + FrontFacePenWidth(FImage) / 2.0;
    FUnfolding = FSolid.Unfolded >= 0;
    FUnfolding ? GatherUnfolded() : GatherSolid();
    if (FView.AxisOn)
      for (const TPoint3D& axis : {TPoint3D{0.2, 0, 0}, TPoint3D{0, 0.2, 0}, TPoint3D{0, 0, 0.2}}) AddLine({}, axis);
    PlaceMarks(places);
    return places;
  }

 private:
  TXY Pixel(const TPoint3D& p) const {
    double px = 0, py = 0;
    std::int32_t x = 0, y = 0;
    FImage.WorldToPlane(p.X, p.Y, p.Z, px, py);
    FImage.PlaneToPixel(px, py, x, y);
    return {static_cast<double>(x), static_cast<double>(y)};
  }
  bool FacesEye(const TPoint3D& Facing) const { return Dot(Minus(FView.EyePos, FView.LookAt), Facing) >= 0; }
  void AddLine(const TPoint3D& A, const TPoint3D& B) {
    if (FLineCount < MaxLines) FLines[FLineCount++] = {Pixel(A), Pixel(B)};
  }
  void AddArea(const TPoint3D* Corners, std::size_t N) {
    if (FAreaCount >= MaxAreas || N > MaxAreaCorners || N < 3) return;
    TArea& area = FAreas[FAreaCount++];
    for (std::size_t i = 0; i < N; ++i) area.P[i] = Pixel(Corners[i]);
    area.Count = N;
  }
  // A hatched face, and the first face with its mark, keep letters off.
  void AddFaceArea(const TPoint3D* Corners, int N, bool First, bool Front) {
    if (First || (Front && FView.PaintNo != 0)) AddArea(Corners, static_cast<std::size_t>(N));
  }
  void AddMark(int Vertex, const TPoint3D& At, bool Front) {
    if (FMarkCount < MaxLetterPlaces) FMarks[FMarkCount++] = {Vertex, At, {}, 0, Front};
  }
  // The part kept and the part cut away as the cut's frame draws them:
  // shown or not, dim (dotted) or not, and where each is moved to.
  struct TPart {
    bool Shown = true, Dim = false;
    TPoint3D Shift;
  };

  // A corner's letter on its piece, moved with it and pointing out from the
  // piece's moved centre.
  void AddPieceMark(int Vertex, const TPoint3D& At, const TPart& Piece, bool Front) {
    if (FMarkCount >= MaxLetterPlaces) return;
    AddMark(Vertex, Plus(At, Piece.Shift), Front);
    if (Dot(Piece.Shift, Piece.Shift) > 0) FMarks[FMarkCount - 1].FaceSum = Piece.Shift, FMarks[FMarkCount - 1].Faces = 1;
  }

  void GatherSolid() {
    const TSolidShape& shape = ExactSolid(FView.SolidNo).Shape;
    const TSection* section = FSolid.Section;
    // The kept side is the one the solid's centre lies on, as the cut's frame keeps it.
    const double keep = section != nullptr && section->Offset < 0 ? -1 : 1;
    const auto side = [&](const TPoint3D& p) {
      return section == nullptr ? -1.0 : keep * (Dot(section->Normal, p) - section->Offset);
    };
    const bool sectionFront = section != nullptr && FacesEye(Mix(keep, section->Normal, 0, section->Normal));
    TPart kept, away;
    if (section != nullptr) {
      kept.Shift = PieceShift(*section, -keep, FSolid.Apart);
      away.Shift = PieceShift(*section, keep, FSolid.Apart);
      const bool keptFirst = FirstPieceSide(*section) == -keep;
      switch (FSolid.Pieces) {
        case TCutPieces::AsCut:
          away.Shown = FSolid.Away == TCutAway::Dotted, away.Dim = true;
          break;
        case TCutPieces::Both: break;
        case TCutPieces::First:
        case TCutPieces::Second:
          (keptFirst == (FSolid.Pieces == TCutPieces::First) ? away : kept).Shown = false;
          break;
      }
    }
    // Pulled apart, what lies on the plane is with each piece; else once.
    const bool apart = FSolid.Apart > 0;
    // The parts a thing on the kept side (-1), on the plane (0) or on the
    // side cut away (+1) is drawn with.
    const auto partsOn = [&](int Where) {
      std::array<const TPart*, 2> parts{};
      if (Where > 0) {
        parts[0] = away.Shown ? &away : nullptr;
      } else if (Where < 0 || !apart) {
        parts[0] = kept.Shown ? &kept : Where < 0 || !away.Shown ? nullptr : &away;
      } else {
        parts[0] = kept.Shown ? &kept : nullptr;
        parts[1] = away.Shown ? &away : nullptr;
      }
      return parts;
    };
    // The tables' corners are written to a few decimals, so a corner the
    // plane passes through lies a little off it: on it where the section
    // has a corner there.
    std::array<int, VertexCount + 1> where{};
    for (int v : shape.Vertices) {
      const TPoint3D& p = Vertices(v);
      const double s = side(p);
      bool on = std::abs(s) <= OnPlane;
      if (section != nullptr)
        for (const TPoint3D& c : section->Corners) on = on || Dot(Minus(c, p), Minus(c, p)) <= NearCorner * NearCorner;
      where[static_cast<std::size_t>(v)] = on ? 0 : s > 0 ? 1 : -1;
    }
    const auto whereOf = [&](int v) { return where[static_cast<std::size_t>(v)]; };

    // A corner is in front when a face at it leans towards the eye, as the frame tells faces.
    std::array<bool, VertexCount + 1> front{};
    const int n = FaceCorners(FView.SolidNo);
    std::uint8_t f = FView.FaceStart;
    for (int k = 0; k < SolidFaces(FView.SolidNo); ++k) {
      TPoint3D corners[MaxFaceCorners];
      TPoint3D c;
      int low = 1, high = -1;
      for (int j = 0; j < n; ++j) {
        corners[RangeChecked(j, 0, MaxFaceCorners - 1)] = Vertices(FaceList(f + j + 1));
        c = Plus(c, corners[j]);
        low = std::min(low, whereOf(FaceList(f + j + 1))), high = std::max(high, whereOf(FaceList(f + j + 1)));
      }
      const bool faceFront = FacesEye(c);
      if (faceFront)
        for (int j = 0; j < n; ++j) front[FaceList(f + j + 1)] = true;
      if (!apart && kept.Shown) {
        AddFaceArea(corners, n, k == 0, faceFront);
      } else {
        // Apart, or one piece alone: with each piece shown that holds part
        // of it (a face in the plane, as what lies on it).
        const std::array<const TPart*, 2> holders =
            low == 0 && high == 0 ? partsOn(0)
                                  : std::array<const TPart*, 2>{low < 0 && kept.Shown ? &kept : nullptr,
                                                                high > 0 && away.Shown ? &away : nullptr};
        for (const TPart* part : holders)
          if (part != nullptr) {
            TPoint3D moved[MaxFaceCorners];
            for (int j = 0; j < n; ++j) moved[j] = Plus(corners[j], part->Shift);
            AddFaceArea(moved, n, k == 0, faceFront);
          }
      }
      f = RangeChecked<std::uint8_t>(f + n, 0, 255);
    }
    for (int v : shape.Vertices) {
      const bool faceFront = front[static_cast<std::size_t>(v)];
      // Cut away: left out with its part, or dim as its dotted part is. On
      // the plane, as the kept part shows it, or as the other piece does.
      for (const TPart* part : partsOn(whereOf(v)))
        if (part != nullptr)
          AddPieceMark(v, Vertices(v), *part,
                       !part->Dim && (faceFront || (whereOf(v) == 0 && (part == &kept) == sectionFront)));
    }
    for (const TSolidEdge& e : shape.Edges) {
      const TPoint3D a = Vertices(e.A), b = Vertices(e.B);
      const int wa = whereOf(e.A), wb = whereOf(e.B);
      if (wa * wb < 0 && (apart || !kept.Shown || !away.Shown)) {
        // Each part of it with its piece.
        const double sa = side(a), sb = side(b);
        const TPoint3D cut = Mix(1, a, sa / (sa - sb), Minus(b, a));
        for (const auto& [end, w] : {std::pair{a, wa}, std::pair{b, wb}})
          for (const TPart* part : partsOn(w))
            if (part != nullptr) AddLine(Plus(end, part->Shift), Plus(cut, part->Shift));
        continue;
      }
      // Whole, with the piece it lies on (along the plane, as what lies on it).
      for (const TPart* part : partsOn(wa * wb < 0 ? -1 : wa != 0 ? wa : wb))
        if (part != nullptr) AddLine(Plus(a, part->Shift), Plus(b, part->Shift));
    }
    if (section != nullptr) {
      const std::vector<TPoint3D>& corners = section->Corners;
      const std::size_t count = std::min(corners.size(), MaxAreaCorners);
      for (const TPart* part : partsOn(0)) {
        if (part == nullptr) continue;
        std::array<TPoint3D, MaxAreaCorners> moved{};
        for (std::size_t i = 0; i < count; ++i) moved[i] = Plus(corners[i], part->Shift);
        for (std::size_t i = 0; i < count; ++i) AddLine(moved[i], moved[(i + 1) % count]);
        // Hatched in white where the eye sees it.
        if ((part == &kept) == sectionFront && !part->Dim) AddArea(moved.data(), count);
      }
    }
    if (FSolid.Dual) {
      // The dual's edges join the centres of the two faces at each edge.
      const auto centre = [&](int face) {
        TPoint3D c;
        const std::vector<int>& corners = shape.Faces[static_cast<std::size_t>(face)];
        for (int v : corners) c = Plus(c, Vertices(v));
        const double k = 1.0 / static_cast<double>(corners.size());
        return Mix(k, c, 0, c);
      };
      for (const TSolidEdge& e : shape.Edges) AddLine(centre(e.Left), centre(e.Right));
    }
  }

  void GatherUnfolded() {
    const TUnfoldPoses poses = UnfoldPoses(FView.SolidNo, FSolid.Unfolded, FSolid.NetNumber);
    const int n = FaceCorners(FView.SolidNo);
    std::uint8_t f = FView.FaceStart;
    for (int k = 0; k < SolidFaces(FView.SolidNo); ++k) {
      const TRigidMotion& pose = poses.Face[RangeChecked(k, 0, MaxUnfoldFaces - 1)];
      TPoint3D corners[MaxFaceCorners];
      TPoint3D centre;
      for (int j = 0; j < n; ++j) {
        centre = Plus(centre, Vertices(FaceList(f + j + 1)));
        corners[RangeChecked(j, 0, MaxFaceCorners - 1)] = pose.Apply(Vertices(FaceList(f + j + 1)));
      }
      const bool faceFront = FacesEye(pose.Turn(centre));
      const TPoint3D posedCentre = pose.Apply(Mix(1.0 / n, centre, 0, centre));
      for (int j = 0; j < n; ++j) {
        AddLine(corners[j], corners[(j + 1) % n]);
        // Faces that hold a corner at one place share its letter there.
        const int v = FaceList(f + j + 1);
        TMark* mark = nullptr;
        for (std::size_t m = 0; m < FMarkCount && mark == nullptr; ++m) {
          const TPoint3D d = Minus(FMarks[m].At, corners[j]);
          if (FMarks[m].Vertex == v && Dot(d, d) < 1e-10) mark = &FMarks[m];
        }
        if (mark == nullptr) {
          if (FMarkCount >= MaxLetterPlaces) continue;
          AddMark(v, corners[j], false);
          mark = &FMarks[FMarkCount - 1];
        }
        mark->FaceSum = Plus(mark->FaceSum, posedCentre);
        ++mark->Faces;
        mark->Front = mark->Front || faceFront;
      }
      AddFaceArea(corners, n, k == 0, faceFront);
      f = RangeChecked<std::uint8_t>(f + n, 0, 255);
    }
  }

  TBox BoxAt(const TXY& Centre) const {
    const double w = GlyphWidth * FScale, h = GlyphHeight * FScale;
    const double left = std::round(Centre.X - w / 2), top = std::round(Centre.Y - h / 2);
    return {left, top, left + w - 1, top + h - 1};
  }

  // How many things a letter at Box (with its leader, if any) would touch.
  int Collisions(const TBox& Box, const TSegment* Leader) const {
    int count = 0;
    const TBox lineBox = Box.Grown(FLinePad);
    for (std::size_t i = 0; i < FLineCount; ++i) count += Overlaps(lineBox, &FLines[i].A, 2);
    for (std::size_t i = 0; i < FAreaCount; ++i) count += Overlaps(lineBox, FAreas[i].P.data(), FAreas[i].Count);
    for (std::size_t i = 0; i < FBoxCount; ++i) {
      count += BoxesOverlap(Box.Grown(LetterGap * FScale), FBoxes[i]);
      if (Leader != nullptr) count += Overlaps(FBoxes[i].Grown(FScale), &Leader->A, 2);
    }
    // Inside the picture, where a place there is to be had.
    const double w = FImage.Width(), h = FImage.Height();
    count += Box.X0 < 0 || Box.Y0 < 0 || Box.X1 >= w || Box.Y1 >= h;
    return count;
  }

  void PlaceMarks(TLetterPlaces& Places) {
    const TCornerLetters& letters = CornerLetters(FView.SolidNo);
    const TXY centre = Pixel({});
    // Front letters choose first, then the dim ones; each in letter order.
    std::array<std::size_t, MaxLetterPlaces> order{};
    for (std::size_t i = 0; i < FMarkCount; ++i) order[i] = i;
    const auto key = [&](std::size_t i) { return (FMarks[i].Front ? 0 : 1000) + letters.LetterOf(FMarks[i].Vertex); };
    // By insertion, stable and with no buffer.
    for (std::size_t i = 1; i < FMarkCount; ++i)
      for (std::size_t j = i; j > 0 && key(order[j]) < key(order[j - 1]); --j) std::swap(order[j], order[j - 1]);
    const double w = FImage.Width(), h = FImage.Height();
    const double farthest = Reaches[std::size(Reaches) - 1] * FReach + GlyphHeight * FScale;
    for (std::size_t o = 0; o < FMarkCount; ++o) {
      const TMark& mark = FMarks[order[o]];
      const TXY at = Pixel(mark.At);
      // No letter from here reaches the picture.
      if (at.X < -farthest || at.Y < -farthest || at.X > w + farthest || at.Y > h + farthest) continue;
      // Out from the faces at it (unfolding) or the solid's centre.
      TXY from = centre;
      if (mark.Faces > 0) {
        const TXY faces = Pixel(Mix(1.0 / mark.Faces, mark.FaceSum, 0, mark.FaceSum));
        if (std::hypot(at.X - faces.X, at.Y - faces.Y) >= 1) from = faces;
      }
      double dx = at.X - from.X, dy = at.Y - from.Y;
      const double length = std::hypot(dx, dy);
      // A corner right over the centre has its letter to the right.
      dx = length < 1 ? 1 : dx / length;
      dy = length < 1 ? 0 : dy / length;

      const TXY first{at.X + dx * FReach, at.Y + dy * FReach};
      TXY best = first;
      TSegment bestLeader{};
      bool bestHasLeader = false;
      int bestCost = -1;
      for (int pass = 0; pass < 2 && bestCost != 0; ++pass)
        for (double reach : Reaches) {
          for (std::size_t t = pass == 0 ? 0 : NearTurns; t < (pass == 0 ? NearTurns : std::size(Turns)); ++t) {
            const double turn = Turns[t] * 3.14159265358979323846 / 180;
            const double ux = dx * std::cos(turn) - dy * std::sin(turn), uy = dx * std::sin(turn) + dy * std::cos(turn);
            const TXY c{at.X + ux * reach * FReach, at.Y + uy * reach * FReach};
            const TBox box = BoxAt(c);
            TSegment leader{};
            const bool hasLeader = std::hypot(c.X - first.X, c.Y - first.Y) > LeaderPast * FReach &&
                                   LeaderOf(at, c, box, leader);
            const int cost = Collisions(box, hasLeader ? &leader : nullptr);
            if (bestCost < 0 || cost < bestCost) {
              bestCost = cost, best = c, bestLeader = leader, bestHasLeader = hasLeader;
              if (cost == 0) break;
            }
          }
          if (bestCost == 0) break;
        }
      const TBox box = BoxAt(best);
      if (FBoxCount < MaxLetterPlaces) FBoxes[FBoxCount++] = box;
      if (bestHasLeader && FLineCount < MaxLines) FLines[FLineCount++] = bestLeader;
      TLetterPlace& place = Places.Place[Places.Count++];
      place.Letter = letters.LetterOf(mark.Vertex);
      place.Front = mark.Front;
      place.Corner = {PixelOf(at.X), PixelOf(at.Y)};
      place.Left = PixelOf(box.X0);
      place.Top = PixelOf(box.Y0);
      place.Leader = bestHasLeader;
      place.From = {PixelOf(bestLeader.A.X), PixelOf(bestLeader.A.Y)};
      place.To = {PixelOf(bestLeader.B.X), PixelOf(bestLeader.B.Y)};
    }
  }

  // The leader from near the corner At to a glyph pixel short of the box
  // around C; none where that leaves nothing.
  bool LeaderOf(const TXY& At, const TXY& C, const TBox& Box, TSegment& Leader) const {
    const double length = std::hypot(C.X - At.X, C.Y - At.Y);
    if (length < 1) return false;
    const double ux = (C.X - At.X) / length, uy = (C.Y - At.Y) / length;
    const double halfW = (Box.X1 - Box.X0) / 2 + FScale, halfH = (Box.Y1 - Box.Y0) / 2 + FScale;
    const double toEdge = std::min(std::abs(ux) > 1e-9 ? halfW / std::abs(ux) : 1e300,
                                   std::abs(uy) > 1e-9 ? halfH / std::abs(uy) : 1e300);
    const double start = 2.0 * FScale, end = length - toEdge;
    if (end - start < FScale) return false;
    Leader = {{At.X + ux * start, At.Y + uy * start}, {At.X + ux * end, At.Y + uy * end}};
    return true;
  }

  const TViewSettings& FView;
  const TKivoImage& FImage;
  const TLetteredSolid& FSolid;
  std::int32_t FScale = 1;
  double FReach = 0, FLinePad = 0;
  bool FUnfolding = false;
  std::array<TMark, MaxLetterPlaces> FMarks{};
  std::size_t FMarkCount = 0;
  std::array<TSegment, MaxLines> FLines{};
  std::size_t FLineCount = 0;
  std::array<TArea, MaxAreas> FAreas{};
  std::size_t FAreaCount = 0;
  std::array<TBox, MaxLetterPlaces> FBoxes{};
  std::size_t FBoxCount = 0;
};

// A leader's pixels, Thickness square, only where the ground shows: the
// picture's lines stay whole under it.
void DrawLeader(TCanvas& Canvas, TPoint From, TPoint To, TColor Color, std::int32_t Thickness) {
  const std::int64_t dx = std::abs(std::int64_t{To.X} - From.X), dy = -std::abs(std::int64_t{To.Y} - From.Y);
  const std::int64_t sx = From.X < To.X ? 1 : -1, sy = From.Y < To.Y ? 1 : -1;
  std::int64_t x = From.X, y = From.Y, error = dx + dy;
  for (;;) {
    for (std::int64_t py = y; py < y + Thickness; ++py)
      for (std::int64_t px = x; px < x + Thickness; ++px) {
        if (px < 0 || py < 0 || px >= Canvas.Width() || py >= Canvas.Height()) continue;
        const auto cx = static_cast<std::int32_t>(px), cy = static_cast<std::int32_t>(py);
        if (Canvas.Pixel(cx, cy) == clBlack) Canvas.SetPixel(cx, cy, Color);
      }
    if (x == To.X && y == To.Y) break;
    const std::int64_t e2 = 2 * error;
    if (e2 >= dy) error += dy, x += sx;
    if (e2 <= dx) error += dx, y += sy;
  }
}

}  // namespace

TLetterPlaces PlaceLetters(const TViewSettings& View, const TKivoImage& Image, const TLetteredSolid& Solid) {
  return TPlacer(View, Image, Solid).Place();
}

void DrawLetterMarks(const TViewSettings& View, TKivoImage& Image, const TLetteredSolid& Solid) {
  const TLetterPlaces places = PlaceLetters(View, Image, Solid);
  const TColor bright = CodeToColor(View.ColorNo);
  const TColor dim = CodeToColor(RangeChecked<std::uint8_t>(View.ColorNo + 8, 0, 255));
  for (const TLetterPlace& p : places.Places()) {
    const TColor color = p.Front ? bright : dim;
    if (p.Leader) DrawLeader(Image.Canvas(), p.From, p.To, color, Image.DevicePixels(1));
    DrawLetter(Image.Canvas(), p.Left, p.Top, p.Letter, color, places.Scale);
  }
}
