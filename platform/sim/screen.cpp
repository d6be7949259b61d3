#include "platform/screen.h"

#include "platform/mouse_buttons.h"
#include "platform/sim/sim.h"

namespace {

// GetAsyncKeyState as Windows answers it: by the physical button. The sim
// holds the buttons as their messages name them, so while the user has
// swapped them VK_LBUTTON reads the button whose messages are the right
// one's. Only the primary button keeps the "pressed since the last look"
// bit, which the look clears.
int AsyncKeyState(int key) {
  const bool primary = (key == VirtualKeyLeftButton) != Sim().buttonsSwapped;
  if (!primary) return Sim().rightButton ? 0x8000 : 0;
  const int state = (Sim().leftButton ? 0x8000 : 0) | (Sim().leftButtonPressedSinceLook ? 1 : 0);
  Sim().leftButtonPressedSinceLook = false;
  return state;
}

}  // namespace

std::vector<DisplayInfo> ConnectedDisplays() { return Sim().displays; }
int DesktopWidth() { return SimPrimaryDisplay().bounds.Width(); }
int DesktopHeight() { return SimPrimaryDisplay().bounds.Height(); }
int PrimaryDisplayDpi() { return SimPrimaryDisplay().dpi; }
bool LeftButtonPressed() { return AsyncKeyState(LeftButtonKey(Sim().buttonsSwapped)) != 0; }
bool RightButtonHeld() { return (AsyncKeyState(RightButtonKey(Sim().buttonsSwapped)) & 0x8000) != 0; }

std::uint32_t SystemColour(int index) {
  auto found = Sim().systemColours.find(index);
  return found == Sim().systemColours.end() ? 0 : found->second;
}

Point CursorPosition() { return {Sim().mouseX, Sim().mouseY}; }
bool HighContrastOn() { return Sim().highContrast; }
