// The family's dialog (切頂から双対へ…), written once for the window and the
// page: its slider in thousandths of t, the reach within which it lands on
// a named stop (so that each stop, (2 − √2)/2 as 3/4, is reached exactly),
// and the speeds of a run there and back, in ticks each way.
#pragma once

#include <array>

#include "SolidFamily.h"

inline constexpr int FamilySteps = 1000;
inline constexpr int FamilyKeyStep = 5;  // thousandths an arrow key moves it
inline constexpr double FamilyStopReach = 0.0025;
// ゆっくり, ふつう, はやく.
inline constexpr std::array<int, 3> FamilyRunTicks = {240, 120, 60};
inline constexpr int FamilyStartSpeed = 1;

// The t a slider position (0..FamilySteps) shows for solid 1..5: on a stop
// when within reach of one.
double FamilyTOfStep(int SolidNo, int Step);

// The longest run there and back, in ticks each way.
inline constexpr int MaxFamilyRun = 10000;
// How near a link's t lies to the stop it names: within half the fourth
// decimal, so that a link whose t was written with four decimals
// (morph=0.2929, the cube's truncation) still opens on its stop; one
// written now names it with six.
inline constexpr double FamilyLinkReach = 0.00005;
