// The entries of the configuration window's list of displays.
#pragma once

#include <string>
#include <vector>

#include "platform/screen.h"

struct DisplayChoice {
  std::string name;  // the system's name of the display; "" for the primary display
  std::string text;  // the entry as the list shows it, in the program's 8-bit texts
};

// "Hauptbildschirm" first, then every connected display by its number and
// size, "Bildschirm 2 (1280 \xD7 1024)", in the system's order. A saved
// display that is not connected follows as "Bildschirm 3 (nicht
// angeschlossen)", so that applying other settings keeps it.
std::vector<DisplayChoice> DisplayChoices(const std::vector<DisplayInfo>& displays, const std::string& saved);

// The number at the end of a display's name ("\\.\DISPLAY2" gives "2");
// "?" for a name without one.
std::string DisplayNumber(const std::string& name);
