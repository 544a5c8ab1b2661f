// The run time's fixed-point number formatting for the window's edits.
#pragma once

#include <QString>

// Value with Digits decimals, rounded to nearest, in the system's decimal
// separator and ASCII digits, with a leading minus for negatives. Meant for
// values of magnitude below 10^5, which need no exponent.
QString FloatToStrFixed(double Value, int Digits);
