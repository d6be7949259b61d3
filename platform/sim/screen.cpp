#include "platform/screen.h"
#include "platform/sim/sim.h"

int DesktopWidth() { return Sim().screenWidth; }
int DesktopHeight() { return Sim().screenHeight; }
int WorkAreaBottom() { return Sim().workAreaBottom; }
int PrimaryDisplayDpi() { return Sim().displayDpi; }
bool LeftButtonPressed() {
  const bool pressed = Sim().leftButton || Sim().leftButtonPressedSinceLook;
  Sim().leftButtonPressedSinceLook = false;
  return pressed;
}

bool RightButtonHeld() { return Sim().rightButton; }

std::uint32_t SystemColour(int index) {
  auto found = Sim().systemColours.find(index);
  return found == Sim().systemColours.end() ? 0 : found->second;
}

Point CursorPosition() { return {Sim().mouseX, Sim().mouseY}; }
