// The gadget contract on the simulated desktop.
#include <gtest/gtest.h>

#include "contract/gadget_contract.h"
#include "platform/sim/sim.h"

namespace {

// Adapts the contract's backend to the simulated desktop: client points are shifted by the
// window's screen position, and each input call goes to the matching simulated input function.
class SimBackend : public gadget_contract::Backend {
 public:
  Point ClientToScreen(int window, int x, int y) override {
    const SimWindow& record = Sim().windows.at(window);
    return {record.x + x, record.y + y};
  }
  // Parks the pointer at screen (5, 5).
  void Park() override { SimMoveMouse(5, 5); }
  void Move(Point point) override { SimInputMove(point.x, point.y); }
  void LeftDown(Point point) override { SimInputLeftDown(point.x, point.y); }
  void LeftUp(Point point) override { SimInputLeftUp(point.x, point.y); }
  void Tab(bool backwards) override { SimInputTab(backwards); }
  void Key(gadget_contract::Key key) override {
    switch (key) {
      case gadget_contract::Key::Escape: SimInputKey(SimKey::Escape); break;
      case gadget_contract::Key::Enter: SimInputKey(SimKey::Enter); break;
      case gadget_contract::Key::Space: SimInputKey(SimKey::Space); break;
    }
  }
  int FocusedGadget() override { return Sim().focus; }
  void Drain() override { Sim().queue.clear(); }
  // Simulated input is queued at once.
  std::vector<Event> TakeEventsUntil(const std::function<bool(const std::vector<Event>&)>&) override {
    // The predicate is never consulted: everything queued so far is returned, and the queue is
    // emptied.
    std::vector<Event> events(Sim().queue.begin(), Sim().queue.end());
    Sim().queue.clear();
    return events;
  }
};

class GadgetContractTest : public ::testing::Test {
 protected:
  // Each test starts from a fresh simulated desktop before the GUI runtime is set up, and TearDown
  // releases the runtime again.
  void SetUp() override {
    SimReset();
    InitGuiRuntime();
  }
  void TearDown() override { ReleaseGuiRuntime(); }
};

// Runs every case of the contract's table through this backend.
TEST_F(GadgetContractTest, CasesOfTheTable) {
  SimBackend backend;
  gadget_contract::RunCases(backend);
}

TEST_F(GadgetContractTest, NumbersDataAndLifetime) { gadget_contract::RunLifetimeChecks(); }

TEST_F(GadgetContractTest, HotkeyControlKeepsItsCombination) { gadget_contract::RunHotkeyControlChecks(); }

}  // namespace
