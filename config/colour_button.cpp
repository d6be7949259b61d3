#include "config/colour_button.h"

void ColourButtonEvent(int, int, int) {}
