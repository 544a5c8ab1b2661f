// The regular solid opening into its net on screen: every face turned about
// its hinge with its parent face (and carried with the parent), by the
// fraction T of the angle that lays it in the parent's plane, so that at 1
// every face lies in the plane of the first face; the whole slides along
// that plane as it opens, so that the open net's middle is where the
// solid's was. The hinges are the net's (SolidNet.h, NetLayout.h); the angles are the
// tables' own, so that at 0 every corner is where the tables put it.
#pragma once

#include "Point3D.h"

// A motion of space that keeps distances: p -> M p + Shift.
struct TRigidMotion {
  double M[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  TPoint3D Shift;

  TPoint3D Apply(const TPoint3D& p) const;
  // A direction turned as the motion turns it (no shift).
  TPoint3D Turn(const TPoint3D& d) const;
  // This motion after First.
  TRigidMotion After(const TRigidMotion& First) const;
};

// The turn by Angle (radians) about the line through At in direction Axis
// (a unit vector), the right-hand way.
TRigidMotion TurnAbout(const TPoint3D& At, const TPoint3D& Axis, double Angle);

inline constexpr int MaxUnfoldFaces = 20;

// Where each face of the solid is at T, by face in the tables' order.
struct TUnfoldPoses {
  TRigidMotion Face[MaxUnfoldFaces];
};

// Solid 1..5 opened by T, 0 to 1, into net NetNumber (0 the designed net
// of NetOf, 1..NetCount a listed one: NetLayout.h's ChosenNet; another
// raises the range error). The first call for a net works out its hinges;
// the rest allocate nothing (the designed net and the last listed one are
// kept for each solid).
TUnfoldPoses UnfoldPoses(int SolidNo, double T, int NetNumber = 0);

// The fraction open at a point of the unfolding's cycle of UnfoldCycleTicks
// ticks (any number: the cycle repeats): opening over 40, resting flat 20,
// folding over 40, resting folded 20, eased at either end of a move.
inline constexpr int UnfoldCycleTicks = 120;
double UnfoldAmountAt(double Tick);
// The first point of the opening that is open by T (0 to 1).
double UnfoldTickOf(double T);
