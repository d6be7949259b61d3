// Screen readers on the simulated desktop: the models are kept for tests to
// ask as a screen reader would, and the events are recorded.
#include "platform/accessibility.h"

#include "platform/sim/sim.h"

void SetWindowAccessibleModel(int window, const AccessibleModel& model) { Sim().accessibleModels[window] = model; }

void RaiseAccessibleEvent(int window, unsigned event, int child) {
  if (WindowExists(window)) Sim().accessibleEvents.push_back({event, window, child});
}
