#include "bar/scale.h"

#include <cstdint>
#include <limits>

#include "bar/geometry.h"

int MulDivRounded(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  std::int64_t product = static_cast<std::int64_t>(number) * numerator;
  std::int64_t divisor = denominator;
  if (divisor < 0) {
    product = -product;
    divisor = -divisor;
  }
  const std::int64_t half = divisor / 2;
  const std::int64_t result = product >= 0 ? (product + half) / divisor : -((half - product) / divisor);
  if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min()) return -1;
  return static_cast<int>(result);
}

int ScaleLength(int length, int dpi) { return MulDivRounded(length, dpi, BaseDpi); }

// Windows reports no less than 96; a lower answer (a display that reports
// none, say) counts as 96, so that no length scales down to nothing.
bool SetDisplayDpi(int dpi) {
  const int taken = dpi >= BaseDpi ? dpi : BaseDpi;
  if (taken == barState.displayDpi) return false;
  barState.displayDpi = taken;
  return true;
}

int DisplayDpi() { return barState.displayDpi > 0 ? barState.displayDpi : BaseDpi; }

int Scaled(int length) { return ScaleLength(length, DisplayDpi()); }
