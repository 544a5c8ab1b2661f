#include "UnfoldedTrace.h"

#include "ExactCorners.h"
#include "FrameFaces.h"
#include "SectionPens.h"
#include "SectionTrace.h"
#include "SolidTables.h"
#include "Unfolding.h"
#include "RunErrors.h"

namespace {

// A trace point where the tables, which the unfolding turns, have it.
TPoint3D OnTables(const TTracePoint& p) {
  return p.B == 0 ? Vertices(p.A) : Mix(1 - p.T, Vertices(p.A), p.T, Vertices(p.B));
}

}  // namespace

void DrawUnfoldedTrace(const TViewSettings& View, TKivoImage& Image, double T, const TSection& Section,
                       int NetNumber) {
  if (Section.SolidNo != View.SolidNo) return;
  const TPen pen = Image.Canvas().Pen;
  const TUnfoldPoses poses = UnfoldPoses(View.SolidNo, T, NetNumber);
  const TSectionTrace trace = TraceOf(Section);
  const TSolidShape& shape = ExactSolid(View.SolidNo).Shape;
  const std::int32_t frontWidth = FrontFacePenWidth(Image);
  const TPoint3D toEye = Minus(View.EyePos, View.LookAt);
  // The hidden sides' dots first, the seen ones over them whole.
  for (const bool seen : {false, true}) {
    SetSectionPens(Image, seen, frontWidth);
    for (std::size_t k = 0; k < trace.Count; ++k) {
      const TTraceSide& side = trace.Side[k];
      const TRigidMotion& pose = poses.Face[RangeChecked(side.Face, 0, MaxUnfoldFaces - 1)];
      // The solid is centred on the origin: a face's centre is its outward direction.
      TPoint3D centre;
      for (const int v : shape.Faces[static_cast<std::size_t>(side.Face)]) centre = Plus(centre, Vertices(v));
      if ((Dot(toEye, pose.Turn(centre)) >= 0) != seen) continue;
      const TPoint3D a = pose.Apply(OnTables(trace.Point[side.From])), b = pose.Apply(OnTables(trace.Point[side.To]));
      Image.MoveToWorld(a.X, a.Y, a.Z);
      Image.LineToWorld(b.X, b.Y, b.Z);
    }
  }
  Image.Canvas().Pen = pen;
}
