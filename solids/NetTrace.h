// The section's trace laid on a net: each side of the section on the net's
// copy of the face it lies in, its ends where the face's edges have them,
// so that folded, the sides of faces glued along an edge meet at the same
// point of it and the paper model shows the cut.
#pragma once

#include <cstddef>
#include <vector>

#include "SectionTrace.h"
#include "SolidNet.h"

struct TNetTraceSide {
  std::size_t NetFace = 0;  // into the net's Faces
  TNetSegment Segment;      // in the net's plane
  std::size_t From = 0, To = 0;  // the trace's points at its ends
};

// The trace's sides on the net of its solid, in the trace's order.
std::vector<TNetTraceSide> TraceOnNet(const TNet& Net, const TSectionTrace& Trace);
// Where a point of the trace is on a net face that holds it.
TPoint2D NetPointOf(const TNet& Net, std::size_t NetFace, const TTracePoint& Point);
