#include "interaction/screen_reader.h"

#include <cstdlib>

#include "app/loop_state.h"
#include "bar/geometry.h"
#include "bar/item_list.h"
#include "bar/tooltip.h"
#include "interaction/launch.h"
#include "platform/path_parts.h"
#include "platform/windows_values.h"

ScreenReaderState screenReaderState;

void ResetScreenReaderState() { screenReaderState = ScreenReaderState{}; }

namespace {

bool IsChild(int child) { return child >= 0 && child < ItemCount(); }

// The icon where the last repaint drew it, on the screen.
Rect IconRect(const BarItem& item) {
  const Rect layer = WindowRect(IconWindow);
  const int left = layer.left + item.DrawX, top = layer.top + item.DrawY;
  return {left, top, left + IconSize(), top + IconSize()};
}

bool Contains(const Rect& rect, int x, int y) {
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// A bar slid out of sight by auto-hide is there but not seen.
std::uint32_t VisibilityState() {
  return WindowVisible(IconWindow) ? 0 : AccessibleStateInvisible | AccessibleStateOffscreen;
}

std::uint32_t ChildState(int child) {
  std::uint32_t state = AccessibleStateFocusable | VisibilityState();
  if (child == screenReaderState.focusedIndex) state |= AccessibleStateFocused;
  if (child == loopState.HoverIndex) state |= AccessibleStateHotTracked;
  return state;
}

// The neighbour in one of the four directions: the nearest entry in the same
// row (left, right) or column (up, down) of the bar as it was drawn, so that
// a bar that wraps is walked by its rows and columns.
int Neighbour(int from, int direction) {
  const BarItem& origin = itemList.items[static_cast<size_t>(from)];
  const bool across = direction == AccessibleNavigateLeft || direction == AccessibleNavigateRight;
  const bool backwards = direction == AccessibleNavigateLeft || direction == AccessibleNavigateUp;
  int best = AccessibleNothing, bestDistance = 0;
  for (int i = 0; i < ItemCount(); ++i) {
    const BarItem& item = itemList.items[static_cast<size_t>(i)];
    if (across ? item.DrawY != origin.DrawY : item.DrawX != origin.DrawX) continue;
    const int step = across ? item.DrawX - origin.DrawX : item.DrawY - origin.DrawY;
    if (step == 0 || (step < 0) != backwards) continue;
    if (best == AccessibleNothing || std::abs(step) < bestDistance) {
      best = i;
      bestDistance = std::abs(step);
    }
  }
  return best;
}

int NavigateFromSelf(int direction) {
  if (ItemCount() == 0) return AccessibleNothing;
  if (direction == AccessibleNavigateFirstChild) return 0;
  if (direction == AccessibleNavigateLastChild) return ItemCount() - 1;
  return AccessibleNothing;
}

int NavigateFromChild(int from, int direction) {
  switch (direction) {
    case AccessibleNavigateNext: return IsChild(from + 1) ? from + 1 : AccessibleNothing;
    case AccessibleNavigatePrevious: return from > 0 ? from - 1 : AccessibleNothing;
    case AccessibleNavigateUp:
    case AccessibleNavigateDown:
    case AccessibleNavigateLeft:
    case AccessibleNavigateRight: return Neighbour(from, direction);
    default: return AccessibleNothing;  // a button has no children
  }
}

}  // namespace

void InstallScreenReader() {
  SetWindowAccessibleModel(IconWindow, {ScreenReaderChildCount, ScreenReaderElement, ScreenReaderHitTest,
                                        ScreenReaderNavigate, ScreenReaderFocus, ScreenReaderDefaultAction});
}

void ScreenReaderFocusMoved(int index) {
  screenReaderState.focusedIndex = index;
  if (IsChild(index)) RaiseAccessibleEvent(IconWindow, AccessibleEventFocus, index);
}

int ScreenReaderChildCount() { return ItemCount(); }

// The platform asks only for the children it counted; anything else is the
// bar itself.
AccessibleElement ScreenReaderElement(int child) {
  if (!IsChild(child)) return {"Vorlix 3", "", AccessibleRoleToolbar, VisibilityState(), WindowRect(IconWindow)};
  const BarItem& item = itemList.items[static_cast<size_t>(child)];
  return {TooltipText(FilePart(item.Path)), "Starten", AccessibleRolePushButton, ChildState(child), IconRect(item)};
}

int ScreenReaderHitTest(int screenX, int screenY) {
  for (int i = 0; i < ItemCount(); ++i) {
    if (Contains(IconRect(itemList.items[static_cast<size_t>(i)]), screenX, screenY)) return i;
  }
  return Contains(WindowRect(IconWindow), screenX, screenY) ? AccessibleSelf : AccessibleNothing;
}

int ScreenReaderNavigate(int from, int direction) {
  if (from == AccessibleSelf) return NavigateFromSelf(direction);
  return IsChild(from) ? NavigateFromChild(from, direction) : AccessibleNothing;
}

int ScreenReaderFocus() {
  return IsChild(screenReaderState.focusedIndex) ? screenReaderState.focusedIndex : AccessibleNothing;
}

bool ScreenReaderDefaultAction(int child) {
  if (!IsChild(child)) return false;
  StartProgram(SelectItem(child)->Path);
  return true;
}
