// The run time's errors: a failed range or overflow check, and the
// floating-point errors of invalid operations, overflow and division by zero.
// An error ends the handler that raised it; the window reports its text.
#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>

class ERunError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class ERangeError : public ERunError {
public:
  ERangeError() : ERunError("Range check error") {}
};

class EIntOverflow : public ERunError {
public:
  EIntOverflow() : ERunError("Integer overflow") {}
};

class EMathError : public ERunError {
public:
  using ERunError::ERunError;
};

class EInvalidOp : public EMathError {
public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EOverflow : public EMathError {
public:
  EOverflow() : EMathError("Floating point overflow") {}
};

class EZeroDivide : public EMathError {
public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
};

// Returns value when lo <= value <= hi, else raises the range-check error.
template <class T, class U>
constexpr T RangeChecked(U value, T lo, T hi) {
  if (value < lo || value > hi) throw ERangeError();
  return static_cast<T>(value);
}

// A Double result that left the finite range raises the floating-point
// error the arithmetic would have raised: NaN an invalid operation,
// an infinity an overflow. Finite values pass through.
inline double CheckedDouble(double value) {
  if (std::isnan(value)) throw EInvalidOp();
  if (std::isinf(value)) throw EOverflow();
  return value;
}

// Integer addition with the overflow check of the run time.
inline std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) {
  std::int32_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) throw EIntOverflow();
  return sum;
}
