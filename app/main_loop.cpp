#include "app/main_loop.h"

#include "app/loop_state.h"
#include "bar/auto_hide.h"
#include "bar/geometry.h"
#include "bar/grip_drag.h"
#include "bar/hit_test.h"
#include "bar/paint.h"
#include "bar/tooltip.h"
#include "config/colour_button.h"
#include "interaction/context_menu.h"
#include "interaction/drop.h"
#include "interaction/launch.h"
#include "platform/windows_values.h"
#include "settings/settings.h"

namespace {

constexpr int WaitMilliseconds = 2;
constexpr int ColourButton = 12;

void HandleCloseRequest(int window) {
  if (window == BackWindow || window == IconWindow) {
    loopState.QuitFlag = 1;
  } else {
    CloseWindow(window);
  }
}

}  // namespace

void DispatchEvent(const Event& event) {
  switch (event.code) {
    case EventCloseRequest: HandleCloseRequest(event.window); break;
    case EventTimer:
      if (event.number == RepaintTimer) loopState.RedrawFlag = 1;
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
    case EventWindowDrop: HandleDrop(event.dropText, event.dropX, event.dropY); break;
    default: break;
  }
}

void RunPass() {
  Event event = WaitForEvent(WaitMilliseconds);
  loopState.currentEvent = event.code;
  DispatchEvent(event);
  ForgetPressReleasedElsewhere();
  int hit = HitTest();
  TooltipStep(hit);
  if (WindowExists(ConfigWindow)) ColourButtonEvent(ColourButton, event.code, ConfigWindow);
  if (hit != loopState.HoverIndex) {
    loopState.RedrawFlag = 1;
    loopState.HoverIndex = hit;
  }
  PaintBar();
  if (settingsState.settings.AutomAusblenden) {
    AutoHideStep();
  } else {
    ShowStep();
  }
}

void RunMainLoop() {
  do {
    RunPass();
  } while (!loopState.QuitFlag);
}
