#include "FamilyChoice.h"

#include "RunErrors.h"
#include "SolidFamily.h"

double FamilyTOfStep(int SolidNo, int Step) {
  return SnappedToStop(SolidNo, RangeChecked(Step, 0, FamilySteps) / static_cast<double>(FamilySteps), FamilyStopReach);
}

