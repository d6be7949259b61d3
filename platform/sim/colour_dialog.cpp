// The colour dialog of the simulated desktop answers from the test's list.
#include "platform/colour_dialog.h"
#include "platform/sim/sim.h"

int ChooseColourDialog(int colour) {
  SimDesktop& sim = Sim();
  sim.customColours[0] = static_cast<std::uint32_t>(colour);
  sim.colourDialogOpenings.push_back(colour);
  SimRecord("ColourDialog " + std::to_string(colour));
  if (sim.colourDialogAnswers.empty()) return -1;
  const int answer = sim.colourDialogAnswers.front();
  sim.colourDialogAnswers.pop_front();
  return answer;
}
