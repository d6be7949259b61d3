/*
 * Routes each event to the bar's handlers, which share loopState with the per-pass steps: they set
 * RedrawFlag to ask for a repaint and QuitFlag to stop RunMainLoop. After dispatch, every pass
 * runs the hover, balloon, paint and show steps in a fixed order.
 */
#include "app/main_loop.h"

#include "app/display_scale.h"
#include "app/loop_state.h"
#include "app/loop_wait.h"
#include "bar/auto_hide.h"
#include "bar/balloon_notice.h"
#include "bar/geometry.h"
#include "bar/grip_drag.h"
#include "bar/hit_test.h"
#include "bar/paint.h"
#include "bar/tooltip.h"
#include "config/apply_settings.h"
#include "config/colour_button.h"
#include "config/config_window.h"
#include "interaction/context_menu.h"
#include "interaction/drop.h"
#include "interaction/keyboard.h"
#include "interaction/launch.h"
#include "platform/windows_values.h"
#include "settings/persistence.h"
#include "settings/settings.h"

namespace {

// Closing either bar window only sets QuitFlag, so the current pass still finishes; other windows
// close at once.
void HandleCloseRequest(int window) {
  if (window == BackWindow || window == IconWindow) {
    loopState.QuitFlag = 1;
  } else {
    CloseWindow(window);
  }
}

// Closing ConfigWindow any other way applies nothing.
void HandleGadgetEvent(int gadget) {
  if (gadget == SaveButton) {
    ApplySettings();
    CloseWindow(ConfigWindow);
  } else if (gadget == ApplyButton) {
    ApplySettings();
  }
}

}  // namespace

void DispatchEvent(const Event& event) {
  switch (event.code) {
    case EventCloseRequest: HandleCloseRequest(event.window); break;
    // Each timer event carries one timer id, so at most one of these branches runs.
    case EventTimer:
      if (event.number == RepaintTimer) RepaintWhatTimeChanged();
      if (event.number == SaveTimer) SaveItemsWhenDue();
      if (event.number == NoticeTimer) EndNoticeTime();
      break;
    case MessageLeftButtonDown: GripDrag(); break;
    case MessageLeftButtonUp:
      LaunchItemUnderMouse();
      loopState.RedrawFlag = 1;
      break;
    case MessageRightButtonDown: CaptureMenuTarget(); break;
    case MessageRightButtonDouble: KeepMenuTarget(); break;
    case MessageRightButtonUp: OpenContextMenu(); break;
    case EventMenu: HandleMenuCommand(event.number); break;
    case EventGadget: HandleGadgetEvent(event.number); break;
    // A drop changes the entries, so a save is scheduled rather than written now.
    case EventWindowDrop:
      HandleWindowDrop(event);
      SaveItemsSoon();
      break;
    case EventDisplayScale: ChangeDisplayScale(event); break;
    case EventDisplaysChanged: FollowDisplayChange(event); break;
    case EventHotkey: HandleHotkey(event); break;
    case EventKey: HandleKey(event); break;
    case EventFocusLost: HandleFocusLost(event); break;
    default: break;
  }
}

void RunPass() {
  // Called once per pass, since NextWaitMilliseconds records where the pointer is.
  Event event = WaitForEvent(NextWaitMilliseconds());
  loopState.currentEvent = event.code;
  DispatchEvent(event);
  ForgetPressReleasedElsewhere();
  int hit = HitTest();
  TooltipStep(hit, loopState.KeyboardFocus);
  if (WindowExists(ConfigWindow)) ColourButtonEvent(ColourButton, event, ConfigWindow);
  // A changed hit, for example from entry 2 to -1 as the mouse leaves, asks for one repaint.
  if (hit != loopState.HoverIndex) {
    loopState.RedrawFlag = 1;
    loopState.HoverIndex = hit;
  }
  PaintBar();
  if (settingsState.settings.AutomAusblenden) {
    AutoHideStep(keyboardState.active);
  } else {
    ShowStep();
  }
}

void RunMainLoop() {
  // At least one pass runs, and a quit asked for during a pass takes effect only after that pass
  // paints and shows.
  do {
    RunPass();
  } while (!loopState.QuitFlag);
}
