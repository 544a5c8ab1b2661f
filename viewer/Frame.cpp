#include "Frame.h"

#include <cmath>

#include "FaceMark.h"
#include "FrameFaces.h"
#include "RunErrors.h"
#include "SolidTables.h"
#include "Unfolding.h"

namespace {

constexpr std::int32_t OrbitStep = 3;  // degrees
constexpr double DegToRad = 0.017453292519943295;
constexpr std::int32_t FrontPenWidth = 2;
// The most corners a face has (the dodecahedron's pentagons).
constexpr int MaxFaceCorners = 5;

void MoveTo(TKivoImage& image, const TPoint3D& p) { image.MoveToWorld(p.X, p.Y, p.Z); }
void LineTo(TKivoImage& image, const TPoint3D& p) { image.LineToWorld(p.X, p.Y, p.Z); }

// Corner at FaceList position k.
const TPoint3D& V(int k) { return Vertices(FaceList(k)); }

}  // namespace

void AdvanceOrbit(TViewSettings& View) {
  View.OrbitLat = CheckedAdd(View.OrbitLat, OrbitStep) % 360;
  if (View.OrbitLat == 0) View.OrbitLon = CheckedAdd(View.OrbitLon, OrbitStep) % 360;
}

void StepOrbit(TViewSettings& View, TKivoImage& Image) {
  AdvanceOrbit(View);
  DrawSolid(View, Image);
}

namespace {

// Angle + Steps * 3 degrees, within 0..359.
std::int32_t TurnedBy(std::int32_t Angle, int Steps) {
  const std::int64_t turned = (std::int64_t{Angle} + std::int64_t{Steps} % 120 * OrbitStep) % 360;
  return static_cast<std::int32_t>(turned < 0 ? turned + 360 : turned);
}

}  // namespace

void RetreatOrbit(TViewSettings& View) {
  if (View.OrbitLat == 0) View.OrbitLon = TurnedBy(View.OrbitLon, -1);
  View.OrbitLat = TurnedBy(View.OrbitLat, -1);
}

void StepOrbitBack(TViewSettings& View, TKivoImage& Image) {
  RetreatOrbit(View);
  DrawSolid(View, Image);
}

void TurnOrbit(TViewSettings& View, int LatSteps, int LonSteps) {
  View.OrbitLat = TurnedBy(View.OrbitLat, LatSteps);
  View.OrbitLon = TurnedBy(View.OrbitLon, LonSteps);
}

void PlaceCamera(TViewSettings& View, TKivoImage& Image) {
  const double a = View.OrbitLat * DegToRad;
  const double b = View.OrbitLon * DegToRad;
  View.EyePos = {OrbitRadius * std::cos(b) * std::cos(a), OrbitRadius * std::sin(a),
                 -OrbitRadius * std::sin(b) * std::cos(a)};
  const TPoint3D& eye = View.EyePos;
  const TPoint3D& at = View.LookAt;
  Image.SetEye(eye.X, eye.Y, eye.Z);
  Image.SetTarget(at.X, at.Y, at.Z);
  Image.SetDirection(eye.X - at.X, eye.Y - at.Y, eye.Z - at.Z);
  // Horizontal and across the orbit's plane: the axis the eye circles about.
  Image.SetUpVector(std::sin(b), 0.0, std::cos(b));
}

std::int32_t FrontFacePenWidth(const TKivoImage& Image) { return Image.DevicePixels(FrontPenWidth); }

std::int32_t BeginFrame(TViewSettings& View, TKivoImage& Image) {
  Image.ClearImage(clBlack);
  PlaceCamera(View, Image);
  // At a screen's device pixels the lines keep their look: the one-pixel
  // lines (the axes, the dotted back faces) a device pixel's scale thick
  // with their dots as long, the front faces' lines as wide.
  Image.SetPenScale(Image.DevicePixels(1));
  const std::int32_t frontPenWidth = FrontFacePenWidth(Image);
  if (View.AxisOn) {
    // The pen mode is left as the last face set it.
    Image.SetPenColor('W');
    Image.SetPenStyle(TPenStyle::Solid);
    Image.SetPenWidth(1);
    Image.DrawAxes(0.0, 0.2, 0.0, 0.2, 0.0, 0.2);
  }
  return frontPenWidth;
}

double SetFacePens(const TViewSettings& View, TKivoImage& Image, const TPoint3D& Facing, std::int32_t frontPenWidth) {
  const TPoint3D& eye = View.EyePos;
  const TPoint3D& at = View.LookAt;
  // Front when the face leans towards the eye.
  const double D = (eye.X - at.X) * Facing.X + (eye.Y - at.Y) * Facing.Y + (eye.Z - at.Z) * Facing.Z;

  if (D >= 0) {
    Image.SetPenWidth(frontPenWidth);
    Image.SetPenStyle(TPenStyle::Solid);
    Image.SetPenMode(TPenMode::Copy);
    Image.SetPenColor(View.ColorNo);
    Image.SetBrushColor(View.ColorNo);
  } else {
    // Dim dots merged in: over a bright edge drawn earlier the bright stays.
    Image.SetPenWidth(0);
    Image.SetPenStyle(TPenStyle::Dot);
    Image.SetPenMode(TPenMode::Merge);
    Image.SetPenColor(RangeChecked<std::uint8_t>(View.ColorNo + 8, 0, 255));
  }
  return D;
}

void HatchFace(const TViewSettings& View, TKivoImage& Image, const TPoint3D& C, const TPoint3D* corners, int n,
               std::int32_t frontPenWidth) {
  if (View.PaintNo == 1) Image.SetBrushStyle(TBrushStyle::DiagCross);
  if (View.PaintNo == 2) Image.SetBrushStyle(TBrushStyle::Cross);
  // Seen nearly edge-on, a face's centre can land outside its drawn
  // outline; the fill then stays near the face instead of flooding the
  // picture around it.
  Image.FillAtWorldWithin(TFillStyle::Surface, C.X, C.Y, C.Z, corners, static_cast<std::size_t>(n), frontPenWidth);
}

void DrawFace(TViewSettings& View, TKivoImage& Image, std::uint8_t f, const TPoint3D* corners, int n,
              const TPoint3D& C, const TPoint3D& Facing, std::int32_t frontPenWidth, bool Derived) {
  const double D = SetFacePens(View, Image, Facing, frontPenWidth);

  // Corner j (1..n) of the face.
  const auto Q = [corners, n](int j) -> const TPoint3D& { return corners[RangeChecked(j - 1, 0, n - 1)]; };
  if (Derived && View.ShapeModes.Contains(TShapeMode::Midpoint)) {
    TPoint3D P = Q(n);
    MoveTo(Image, Half(Plus(Q(n - 1), P)));
    for (int j = 1; j <= n; ++j) {
      const TPoint3D q = Q(j);
      LineTo(Image, Half(Plus(q, P)));
      P = q;
    }
  }
  if (Derived && View.ShapeModes.Contains(TShapeMode::Truncated)) {
    const TTruncRatio r = TruncRatios(n);
    TPoint3D P = Q(n);
    MoveTo(Image, Mix(r.Near, Q(n - 1), r.Far, P));
    for (int j = 1; j <= n; ++j) {
      const TPoint3D q = Q(j);
      LineTo(Image, Mix(r.Near, q, r.Far, P));  // along the edge
      LineTo(Image, Mix(r.Far, q, r.Near, P));  // across the corner at q
      P = q;
    }
  }
  if (!Derived || View.ShapeModes.Contains(TShapeMode::Regular)) {
    MoveTo(Image, Q(n));
    for (int j = 1; j <= n; ++j) LineTo(Image, Q(j));
  }

  if (f == View.FaceStart) {
    // The first face carries the mark and is never filled.
    const TPoint3D& c1 = Q(1);
    const TPoint3D& c2 = Q(2);
    DrawFaceMark(Image, Minus(c1, c2), Minus(Half(Plus(c1, c2)), C), C);
  } else if (View.PaintNo != 0 && D > 0) {
    HatchFace(View, Image, C, corners, n, frontPenWidth);
  }
}

void DrawSolid(TViewSettings& View, TKivoImage& Image) {
  const std::int32_t frontPenWidth = BeginFrame(View, Image);
  const int n = FaceCorners(View.SolidNo);
  const int faces = SolidFaces(View.SolidNo);
  std::uint8_t f = View.FaceStart;
  for (int face = 0; face < faces; ++face) {
    TPoint3D corners[MaxFaceCorners];
    TPoint3D C;
    for (int j = 1; j <= n; ++j) {
      corners[RangeChecked(j - 1, 0, MaxFaceCorners - 1)] = V(f + j);
      C = Plus(C, V(f + j));
    }
    C = {C.X / n, C.Y / n, C.Z / n};
    // The solid is centred on the origin: a face's centre is its outward direction.
    DrawFace(View, Image, f, corners, n, C, C, frontPenWidth, true);
    f = RangeChecked<std::uint8_t>(f + n, 0, 255);
  }
}

void DrawUnfolded(TViewSettings& View, TKivoImage& Image, double T, int NetNumber) {
  const TUnfoldPoses poses = UnfoldPoses(View.SolidNo, T, NetNumber);
  const std::int32_t frontPenWidth = BeginFrame(View, Image);
  const int n = FaceCorners(View.SolidNo);
  const int faces = SolidFaces(View.SolidNo);
  std::uint8_t f = View.FaceStart;
  for (int face = 0; face < faces; ++face) {
    const TRigidMotion& pose = poses.Face[RangeChecked(face, 0, MaxUnfoldFaces - 1)];
    TPoint3D corners[MaxFaceCorners];
    TPoint3D C, centre;
    for (int j = 1; j <= n; ++j) {
      corners[RangeChecked(j - 1, 0, MaxFaceCorners - 1)] = pose.Apply(V(f + j));
      C = Plus(C, corners[j - 1]);
      centre = Plus(centre, V(f + j));
    }
    C = {C.X / n, C.Y / n, C.Z / n};
    centre = {centre.X / n, centre.Y / n, centre.Z / n};
    DrawFace(View, Image, f, corners, n, C, pose.Turn(centre), frontPenWidth, false);
    f = RangeChecked<std::uint8_t>(f + n, 0, 255);
  }
}

void DrawFaceMark(TKivoImage& Image, TPoint3D Edge, TPoint3D Apothem, TPoint3D Center) {
  // Only the ratio of the two lengths scales the figure: u = 1 is an
  // apothem's length along the edge.
  const double m =
      CheckedDouble(std::sqrt((Apothem.X * Apothem.X + Apothem.Y * Apothem.Y + Apothem.Z * Apothem.Z) /
                              (Edge.X * Edge.X + Edge.Y * Edge.Y + Edge.Z * Edge.Z)));
  for (const TMarkStep& step : FaceMarkSteps()) {
    const double mu = m * step.U;
    const double x = Center.X + mu * Edge.X + step.V * Apothem.X;
    const double y = Center.Y + mu * Edge.Y + step.V * Apothem.Y;
    const double z = Center.Z + mu * Edge.Z + step.V * Apothem.Z;
    if (step.Line)
      Image.LineToWorld(x, y, z);
    else
      Image.MoveToWorld(x, y, z);
  }
}
