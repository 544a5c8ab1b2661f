#include "FamilyFrame.h"

#include "ExactCorners.h"
#include "Frame.h"
#include "FrameFaces.h"
#include "RunErrors.h"
#include "SolidFamily.h"
#include "SolidTables.h"

namespace {

constexpr int MaxFaceCorners = 5;

void MoveTo(TKivoImage& image, const TPoint3D& p) { image.MoveToWorld(p.X, p.Y, p.Z); }
void LineTo(TKivoImage& image, const TPoint3D& p) { image.LineToWorld(p.X, p.Y, p.Z); }

// The centre of the solid's face (0-based), from the tables' corners.
TPoint3D FaceCentre(const TSolidShape& Shape, int Face) {
  const std::vector<int>& corners = Shape.Faces[static_cast<std::size_t>(Face)];
  TPoint3D c;
  for (int v : corners) c = Plus(c, Vertices(v));
  const double n = static_cast<double>(corners.size());
  return {c.X / n, c.Y / n, c.Z / n};
}

// Past the midpoints, face Face's remains of the edge from A to B.
TPoint3D Shrunk(const TSolidShape& Shape, int Face, int A, int B, double Shrink) {
  const TPoint3D c = FaceCentre(Shape, Face);
  return Mix(1, c, Shrink, Minus(Half(Plus(Vertices(A), Vertices(B))), c));
}

// The lines between two corners' faces: across each edge of the solid, the
// remains of its two faces joined, drawn with the pens of the corners'
// faces at either end (their outward direction is their corner's).
void DrawCornerFaceLines(TViewSettings& View, TKivoImage& Image, double Shrink, std::int32_t frontPenWidth) {
  const TSolidShape& shape = ExactSolid(View.SolidNo).Shape;
  for (const TSolidEdge& e : shape.Edges) {
    const TPoint3D a = Shrunk(shape, e.Left, e.A, e.B, Shrink), b = Shrunk(shape, e.Right, e.A, e.B, Shrink);
    for (const int end : {e.A, e.B}) {
      SetFacePens(View, Image, Vertices(end), frontPenWidth);
      MoveTo(Image, a);
      LineTo(Image, b);
    }
  }
}

}  // namespace

void DrawFamilyFrame(TViewSettings& View, TKivoImage& Image, double T) {
  const int n = FaceCorners(View.SolidNo);
  const TFamilyAt at = FamilyAt(View.SolidNo, T);
  const std::int32_t frontPenWidth = BeginFrame(View, Image);
  const int faces = SolidFaces(View.SolidNo);
  std::uint8_t f = View.FaceStart;
  for (int face = 0; face < faces; ++face) {
    TPoint3D Q[MaxFaceCorners], remains[MaxFaceCorners];
    TPoint3D C;
    for (int j = 0; j < n; ++j) {
      Q[RangeChecked(j, 0, MaxFaceCorners - 1)] = Vertices(FaceList(f + j + 1));
      C = Plus(C, Q[j]);
    }
    C = {C.X / n, C.Y / n, C.Z / n};
    // Corner j (1..n) of the face, and j = 0 its last.
    const auto q = [&](int j) -> const TPoint3D& { return Q[(j + n - 1) % n]; };
    const double D = SetFacePens(View, Image, C, frontPenWidth);
    TPoint3D P = q(n);
    switch (at.Stage) {
      case TFamilyStage::Solid:
        MoveTo(Image, q(n));
        for (int j = 1; j <= n; ++j) LineTo(Image, q(j));
        break;
      case TFamilyStage::Cut:
        // As the truncated outline runs: across each corner, then along its edge.
        MoveTo(Image, Mix(at.Near, q(n - 1), at.Far, P));
        for (int j = 1; j <= n; ++j) {
          LineTo(Image, Mix(at.Near, q(j), at.Far, P));
          LineTo(Image, Mix(at.Far, q(j), at.Near, P));
          P = q(j);
        }
        break;
      case TFamilyStage::Midpoints:
        MoveTo(Image, Half(Plus(q(n - 1), P)));
        for (int j = 1; j <= n; ++j) {
          LineTo(Image, Half(Plus(q(j), P)));
          P = q(j);
        }
        break;
      case TFamilyStage::Shrunk:
        for (int j = 1; j <= n; ++j) remains[j - 1] = Mix(1, C, at.Shrink, Minus(Half(Plus(q(j - 1), q(j))), C));
        MoveTo(Image, remains[n - 1]);
        for (int j = 0; j < n; ++j) LineTo(Image, remains[j]);
        break;
      case TFamilyStage::Dual: break;
    }
    if (at.Stage != TFamilyStage::Dual) {
      if (f == View.FaceStart) {
        // The mark as the designed frame draws it, shrunk with the face.
        const TPoint3D& c1 = q(1);
        const TPoint3D& c2 = q(2);
        const TPoint3D edge = Minus(c1, c2), apothem = Minus(Half(Plus(c1, c2)), C);
        if (at.Stage == TFamilyStage::Shrunk)
          DrawFaceMark(Image, Mix(at.Shrink, edge, 0, edge), Mix(at.Shrink, apothem, 0, apothem), C);
        else
          DrawFaceMark(Image, edge, apothem, C);
      } else if (View.PaintNo != 0 && D > 0) {
        HatchFace(View, Image, C, at.Stage == TFamilyStage::Shrunk ? remains : Q, n, frontPenWidth);
      }
    }
    f = RangeChecked<std::uint8_t>(f + n, 0, 255);
  }
  if (at.Stage == TFamilyStage::Shrunk || at.Stage == TFamilyStage::Dual)
    DrawCornerFaceLines(View, Image, at.Shrink, frontPenWidth);
}

void DrawDualLines(TViewSettings& View, TKivoImage& Image) {
  DrawCornerFaceLines(View, Image, 0, FrontFacePenWidth(Image));
}
