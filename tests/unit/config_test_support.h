// Running the program on the simulated desktop with the configuration window:
// one action per pass of the main loop, then a quit.
#pragma once

#include <functional>
#include <vector>

#include "bar/geometry.h"
#include "interaction/context_menu.h"
#include "sim_fixture.h"

class ConfigProgramTest : public SimProgramTest {
 protected:
  using Action = std::function<void()>;

  // Each action runs at a wait that finds the queue empty, so that the
  // passes before it have handled all that the actions before queued; then
  // the bar is closed.
  void RunActions(const std::vector<Action>& actions) {
    size_t next = 0;
    RunProgram([&](int wait) {
      if (wait < 2 || !Sim().queue.empty()) return;
      if (next < actions.size()) {
        actions[next++]();
      } else if (next++ == actions.size()) {
        SimQueueCode(EventCloseRequest, BackWindow);
      }
    });
  }

  // A click in the middle of a gadget of ConfigWindow, with the real sim input.
  static void ClickGadget(int gadget) {
    const SimGadget& record = SimGadgetRecord(gadget);
    const SimWindow& window = Sim().windows.at(record.window);
    const int x = window.x + record.x + record.width / 2, y = window.y + record.y + record.height / 2;
    SimInputLeftDown(x, y);
    SimInputLeftUp(x, y);
  }

  static void ChooseSettings() { SimQueueCode(EventMenu, BackWindow, MenuSettings); }
};
