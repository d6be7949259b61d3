#include "app/loop_wait.h"

#include <utility>

#include "app/loop_state.h"
#include "bar/geometry.h"
#include "interaction/context_menu.h"
#include "platform/gui.h"
#include "settings/settings.h"

namespace {

constexpr int FollowingMilliseconds = 2;
// A hidden bar has no visible window, so no message tells it the pointer
// came; this is quick enough that no user notices it.
constexpr int HiddenBarPollMilliseconds = 16;

// A hidden window keeps its rectangle, so this also finds a hidden bar's place.
bool PointerAtBar() { return WindowMouseX(BackWindow) != -1 || WindowMouseX(IconWindow) != -1; }

// The pointer at the bar or just gone from it; a balloon, a repaint, the
// configuration window, or a right press whose release may come anywhere.
bool PassMayChangeSomething() {
  const bool atBar = PointerAtBar();
  const bool wasAtBar = std::exchange(loopState.pointerWasAtBar, atBar);
  return atBar || wasAtBar || loopState.RedrawFlag || WindowExists(TooltipWindow) || WindowExists(ConfigWindow) ||
         contextMenuState.pressedSinceLastMenu;
}

}  // namespace

int NextWaitMilliseconds() {
  if (PassMayChangeSomething()) return FollowingMilliseconds;
  if (settingsState.settings.AutomAusblenden && !WindowVisible(IconWindow)) return HiddenBarPollMilliseconds;
  return WaitForMessage;
}
