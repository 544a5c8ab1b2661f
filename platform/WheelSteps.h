// The steps a mouse wheel has turned: a notch of an ordinary wheel is one
// step, and finer wheels add up to it, the part short of a step waiting for
// the rest of the turn. The window's and the page's wheels count alike.
#pragma once

#include <cmath>

class TWheelSteps {
public:
  // What an ordinary wheel's notch reports in Qt's units (an eighth of a
  // degree).
  static constexpr double NotchDelta = 120;

  // Adds a turn of Delta, of which PerNotch make a notch (positive away
  // from the user), and answers the whole steps it completes.
  int Add(double Delta, double PerNotch = NotchDelta) {
    FRest += Delta;
    const double steps = std::trunc(FRest / PerNotch);
    FRest -= steps * PerNotch;
    return static_cast<int>(steps);
  }

private:
  double FRest = 0;
};
