#include "bar/tooltip.h"

void TooltipStep(int) {}
