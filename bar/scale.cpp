#include "bar/scale.h"

#include <cstdint>
#include <limits>

#include "bar/geometry.h"
#include "platform/screen.h"

int MulDivRounded(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
  const std::int64_t half = (denominator < 0 ? -static_cast<std::int64_t>(denominator) : denominator) / 2;
  const bool negative = (product < 0) != (denominator < 0);
  const std::int64_t magnitude = (product < 0 ? -product : product) + half;
  const std::int64_t quotient = magnitude / (denominator < 0 ? -static_cast<std::int64_t>(denominator) : denominator);
  const std::int64_t result = negative ? -quotient : quotient;
  if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min()) return -1;
  return static_cast<int>(result);
}

int ScaleLength(int length, int dpi) { return dpi == BaseDpi ? length : MulDivRounded(length, dpi, BaseDpi); }

// Windows reports no less than 96; a lower answer (a display that reports
// none, say) counts as 96, so that no length scales down to nothing.
void ReadDisplayDpi() {
  const int dpi = PrimaryDisplayDpi();
  barState.displayDpi = dpi >= BaseDpi ? dpi : BaseDpi;
}

int DisplayDpi() { return barState.displayDpi > 0 ? barState.displayDpi : BaseDpi; }

int Scaled(int length) { return ScaleLength(length, DisplayDpi()); }
