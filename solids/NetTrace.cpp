#include "NetTrace.h"

#include <algorithm>

#include "ExactCorners.h"
#include "RunErrors.h"

TPoint2D NetPointOf(const TNet& Net, std::size_t NetFace, const TTracePoint& Point) {
  const TNetFace& face = Net.Faces.at(NetFace);
  const std::vector<int>& vertices = ExactSolid(Net.SolidNo).Shape.Faces.at(static_cast<std::size_t>(face.Face));
  const auto corner = [&](int vertex) {
    const auto at = std::find(vertices.begin(), vertices.end(), vertex);
    if (at == vertices.end()) throw ERangeError();
    return face.Corners.at(static_cast<std::size_t>(at - vertices.begin()));
  };
  const TPoint2D a = corner(Point.A);
  if (Point.B == 0) return a;
  // The face is laid flat whole: a point of its edge keeps its fraction.
  return Plus(a, Times(Point.T, Minus(corner(Point.B), a)));
}

std::vector<TNetTraceSide> TraceOnNet(const TNet& Net, const TSectionTrace& Trace) {
  std::vector<TNetTraceSide> sides;
  for (std::size_t k = 0; k < Trace.Count; ++k) {
    const TTraceSide& side = Trace.Side[k];
    const auto face = std::find_if(Net.Faces.begin(), Net.Faces.end(),
                                   [&](const TNetFace& f) { return f.Face == side.Face; });
    if (face == Net.Faces.end()) throw ERangeError();
    const auto netFace = static_cast<std::size_t>(face - Net.Faces.begin());
    sides.push_back({netFace,
                     {NetPointOf(Net, netFace, Trace.Point[side.From]), NetPointOf(Net, netFace, Trace.Point[side.To])},
                     side.From,
                     side.To});
  }
  return sides;
}
