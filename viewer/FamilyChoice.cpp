#include "FamilyChoice.h"

#include <cstdio>
#include <cstring>

#include "RunErrors.h"
#include "SolidFamily.h"

double FamilyTOfStep(int SolidNo, int Step) {
  return SnappedToStop(SolidNo, RangeChecked(Step, 0, FamilySteps) / static_cast<double>(FamilySteps), FamilyStopReach);
}

std::string FamilyTDigits(int SolidNo, double T) {
  bool stop = false;
  for (double s : FamilyStops(SolidNo)) stop = stop || s == T;
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", T);
  // Rounded to three decimals, but for a stop whose fourth is its own.
  if (!stop || text[std::strlen(text) - 1] == '0') std::snprintf(text, sizeof text, "%.3f", T);
  return text;
}
