/*
 * Holds the simulated desktop as one function-local static that every helper here reads or writes
 * through Sim(). Tests use these helpers to reset it, swap its displays, queue events, move the
 * mouse, read canvas pixels, map paths to host paths and store icons. SimReset replaces the whole
 * state, so anything set before it is lost.
 */
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/sim/file_faults.h"
#include "platform/display_geometry.h"
#include "platform/sim/sim.h"
#include "platform/windows_values.h"

SimDesktop& Sim() {
  static SimDesktop desktop;
  return desktop;
}

void SimReset() {
  Sim() = SimDesktop{};
  ResetFileFaults();
  // The system colours are set only after the assignment above, which replaces the whole desktop
  // and would otherwise discard them.
  Sim().systemColours = {{SystemColourButtonFace, 0xF0F0F0},      {SystemColourButtonShadow, 0xA0A0A0},
                         {SystemColourButtonHighlight, 0xFFFFFF}, {SystemColourDarkShadow, 0x696969},
                         {SystemColourLight, 0xE3E3E3},           {SystemColourWindowText, 0x000000}};
}

DisplayInfo& SimPrimaryDisplay() {
  const auto primary = std::ranges::find_if(Sim().displays, [](const DisplayInfo& d) { return d.primary; });
  // When no display is marked primary, the first display in the list stands in for it.
  return primary != Sim().displays.end() ? *primary : Sim().displays.front();
}

const DisplayInfo& SimDisplayOf(const Rect& rect) { return NearestDisplay(Sim().displays, rect); }

void SimChangeDisplays(std::vector<DisplayInfo> displays) {
  std::map<int, int> dpiBefore;
  // Each window's DPI is read under the old displays before they are replaced, because afterwards
  // SimDisplayOf would search the new list.
  for (const auto& [number, window] : Sim().windows) dpiBefore[number] = SimDisplayOf(WindowRect(number)).dpi;
  Sim().displays = std::move(displays);
  for (const auto& [number, window] : Sim().windows) SimQueueCode(EventDisplaysChanged, number);
  for (const auto& [number, dpi] : dpiBefore) SimReportDisplayScale(number, dpi);
}

void SimRecord(const std::string& line) { Sim().record.push_back(line); }

void SimQueue(const Event& event) {
  // The right button counts as held from a queued down or double-click until a queued up; other
  // events leave it as it is.
  if (event.code == static_cast<int>(MessageRightButtonDown) || event.code == static_cast<int>(MessageRightButtonDouble)) {
    Sim().rightButton = true;
  }
  if (event.code == static_cast<int>(MessageRightButtonUp)) Sim().rightButton = false;
  Sim().queue.push_back(event);
}

void SimQueueCode(int code, int window, int number) {
  Event event;
  event.code = code;
  event.window = window;
  event.number = number;
  SimQueue(event);
}

void SimMoveMouse(int x, int y) {
  Sim().mouseX = x;
  Sim().mouseY = y;
}

std::uint32_t SimCanvasColour(int gadget, int x, int y) {
  const SimGadget& canvas = SimGadgetRecord(gadget);
  if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) {
    throw std::out_of_range("pixel outside the canvas");
  }
  // Pixels are stored row-major; dropping the alpha gives the 0x00BBGGRR colour that the settings
  // use.
  return ColourFromPixel(canvas.pixels[static_cast<size_t>(y * canvas.width + x)]);
}

std::string SimHostPath(const std::string& path) {
  // A path that starts with a single backslash is taken from the current drive's root. A path that
  // starts with two, as "\\server" does, is kept as it is. Every backslash then becomes a slash.
  const bool fromCurrentDrive = path.size() > 1 && path[0] == '\\' && path[1] != '\\';
  std::string host = fromCurrentDrive ? Sim().currentDriveRoot + path : path;
  for (char& c : host) {
    if (c == '\\') c = '/';
  }
  return host;
}

std::intptr_t SimAddIcon(int edge, std::uint32_t colour, int alpha) {
  // The colour is put into pixel order and its alpha replaced. For example, colour 0x0000FF with
  // alpha 128 gives 0x80FF0000 in every pixel.
  SimIcon icon{edge, edge, std::vector<std::uint32_t>(static_cast<size_t>(edge * edge),
                                                      (PixelFromColour(colour) & 0xFFFFFFu) | static_cast<std::uint32_t>(alpha) << 24)};
  return SimStoreIcon(std::move(icon));
}

std::intptr_t SimStoreIcon(SimIcon icon) {
  // lastIcon is incremented before the icon is stored, so the handle returned is the one this icon
  // was stored under.
  Sim().icons[++Sim().lastIcon] = std::move(icon);
  return Sim().lastIcon;
}
