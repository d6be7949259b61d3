#include "bar/auto_hide.h"

#include <cstdint>

#include "bar/geometry.h"
#include "platform/gui.h"
#include "platform/windows_values.h"
#include "settings/settings.h"

namespace {

constexpr int AnimationMilliseconds = 250;
constexpr std::uint32_t IconLayerShow = AnimateActivate | AnimateCenter;
constexpr std::uint32_t IconLayerHide = AnimateHide | AnimateCenter;

struct PlateAnimation {
  std::uint32_t show = 0;
  std::uint32_t hide = 0;
};

// The plate slides in from its screen edge and back out to it; a free bar
// grows from its centre.
PlateAnimation PlateAnimationFor(int mode) {
  switch (mode) {
    case Top: return {AnimateSlide | AnimateVerticalPositive, AnimateSlide | AnimateHide | AnimateVerticalNegative};
    case Bottom: return {AnimateSlide | AnimateVerticalNegative, AnimateSlide | AnimateHide | AnimateVerticalPositive};
    case Left: return {AnimateSlide | AnimateHorizontalPositive, AnimateSlide | AnimateHide | AnimateHorizontalNegative};
    case Right: return {AnimateSlide | AnimateHorizontalNegative, AnimateSlide | AnimateHide | AnimateHorizontalPositive};
    case FreeVertical:
    case FreeHorizontal: return {IconLayerShow, IconLayerHide};
    default: return {};
  }
}

}  // namespace

void AutoHideStep(bool holdsKeyboard) {
  PlateAnimation plate = PlateAnimationFor(settingsState.settings.FensterPos);
  // A hidden window keeps its rectangle, so this test also finds a hidden bar.
  if (WindowMouseX(IconWindow) == -1 && !holdsKeyboard) {
    AnimateWindowEffect(IconWindow, AnimationMilliseconds, IconLayerHide);
    AnimateWindowEffect(BackWindow, AnimationMilliseconds, plate.hide);
  } else {
    AnimateWindowEffect(BackWindow, AnimationMilliseconds, plate.show);
    AnimateWindowEffect(IconWindow, AnimationMilliseconds, IconLayerShow);
  }
}

void ShowStep() {
  ShowWindowCommand(BackWindow, ShowNormal);
  ShowWindowCommand(IconWindow, ShowNormal);
}
