/*
 * Chooses a display for a rectangle and places a rectangle onto a display's work area.
 * NearestDisplay ranks displays by overlap area and uses the gap between edges only while no
 * display overlaps; NamedDisplay falls back to the primary display, then to the first entry;
 * ReachablePlace clamps the rectangle into each work area and keeps the shortest move. Areas and
 * squared distances are multiplied in 64 bits.
 */
#include "platform/display_geometry.h"

#include <algorithm>
#include <cstdint>

namespace {

std::int64_t OverlapArea(const Rect& a, const Rect& b) {
  const std::int64_t width = std::min(a.right, b.right) - std::max(a.left, b.left);
  const std::int64_t height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return width > 0 && height > 0 ? width * height : 0;
}

// How far apart two rectangles lie along one axis; 0 where they overlap.
std::int64_t Gap(int firstStart, int firstEnd, int secondStart, int secondEnd) {
  // Example: a first span from 0 to 10 and a second from 15 to 20 give max(0, 15 - 10, 0 - 20) =
  // 5; overlapping spans give 0.
  return std::max<std::int64_t>({0, std::int64_t{secondStart} - firstEnd, std::int64_t{firstStart} - secondEnd});
}

std::int64_t SquaredDistance(const Rect& a, const Rect& b) {
  const std::int64_t dx = Gap(a.left, a.right, b.left, b.right), dy = Gap(a.top, a.bottom, b.top, b.bottom);
  return dx * dx + dy * dy;
}

// The start that puts an extent of this length inside [low, high), as near
// to where it is as can be; the low edge when it does not fit.
int HeldStart(int start, int length, int low, int high) { return std::max(low, std::min(start, high - length)); }

Rect MovedInto(const Rect& rect, const Rect& area) {
  // Example: left 1900 and width 200 in [0, 1920) give min(1900, 1720) = 1720 and then max(0,
  // 1720) = 1720, so the right edge lands at 1920.
  const int left = HeldStart(rect.left, rect.Width(), area.left, area.right);
  const int top = HeldStart(rect.top, rect.Height(), area.top, area.bottom);
  return {left, top, left + rect.Width(), top + rect.Height()};
}

std::int64_t SquaredMove(const Rect& from, const Rect& to) {
  const std::int64_t dx = to.left - from.left, dy = to.top - from.top;
  return dx * dx + dy * dy;
}

}  // namespace

const DisplayInfo& NearestDisplay(const std::vector<DisplayInfo>& displays, const Rect& rect) {
  const DisplayInfo* best = &displays.front();
  for (const DisplayInfo& display : displays) {
    // A display that overlaps at all always beats one that does not, and distance decides only
    // between two that both miss; strict comparisons keep the earlier display on ties.
    const std::int64_t overlap = OverlapArea(rect, display.bounds), bestOverlap = OverlapArea(rect, best->bounds);
    if (overlap > bestOverlap ||
        (overlap == 0 && bestOverlap == 0 && SquaredDistance(rect, display.bounds) < SquaredDistance(rect, best->bounds))) {
      best = &display;
    }
  }
  return *best;
}

const DisplayInfo& NamedDisplay(const std::vector<DisplayInfo>& displays, const std::string& name) {
  // An empty name matches no display, even one whose name is empty, so it falls through to the
  // primary display.
  const auto named = std::ranges::find_if(displays, [&](const DisplayInfo& d) { return !name.empty() && d.name == name; });
  if (named != displays.end()) return *named;
  const auto primary = std::ranges::find_if(displays, [](const DisplayInfo& d) { return d.primary; });
  return primary != displays.end() ? *primary : displays.front();
}

Rect ReachablePlace(const std::vector<DisplayInfo>& displays, const Rect& rect) {
  // With an empty list the loop never runs and the rectangle comes back unchanged; a shortest of
  // -1 means no candidate yet.
  Rect best = rect;
  std::int64_t shortest = -1;
  for (const DisplayInfo& display : displays) {
    const Rect moved = MovedInto(rect, display.workArea);
    const std::int64_t move = SquaredMove(rect, moved);
    // A rectangle already inside a work area moves 0 there and stays where it is.
    if (shortest < 0 || move < shortest) {
      best = moved;
      shortest = move;
    }
  }
  return best;
}
