/*
 * Builds the entries of the display list, primary display first, from the connected displays and
 * the saved display name. Each entry pairs the system's name with the text shown. DisplayNumber
 * takes the digits at the end of a name for that text.
 */
#include "config/display_choices.h"

#include <algorithm>
#include <cctype>

std::string DisplayNumber(const std::string& name) {
  // Scans from the end to the first non-digit; its base() points just past it. For example,
  // "\\.\DISPLAY12" gives "12", and a name ending in a letter gives "".
  const auto digits = std::find_if(name.rbegin(), name.rend(), [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); });
  const std::string number(digits.base(), name.end());
  return number.empty() ? "?" : number;
}

std::vector<DisplayChoice> DisplayChoices(const std::vector<DisplayInfo>& displays, const std::string& saved) {
  std::vector<DisplayChoice> choices{{"", "Hauptbildschirm"}};
  for (const DisplayInfo& display : displays) {
    choices.push_back({display.name, "Bildschirm " + DisplayNumber(display.name) + " (" +
                                         std::to_string(display.bounds.Width()) + " \xD7 " +
                                         std::to_string(display.bounds.Height()) + ")"});
  }
  const bool connected = std::ranges::any_of(displays, [&](const DisplayInfo& d) { return d.name == saved; });
  // An empty saved name means the primary display, which is always listed first, so it is never
  // appended.
  if (!saved.empty() && !connected) {
    choices.push_back({saved, "Bildschirm " + DisplayNumber(saved) + " (nicht angeschlossen)"});
  }
  return choices;
}
