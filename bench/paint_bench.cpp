// The cost of one repaint of the bar on the simulated desktop: a top bar of
// 10, 100 and 1,000 entries at each icon size, with the frame on and the
// running marks off.
#include <benchmark/benchmark.h>

#include <string>

#include "app/loop_state.h"
#include "app/program_main.h"
#include "bar/items.h"
#include "bar/layout.h"
#include "bar/open_bar.h"
#include "bar/paint.h"
#include "platform/gui.h"
#include "platform/sim/sim.h"
#include "settings/settings.h"

namespace {

void OpenBarWithItems(int items, int iconSize) {
  ResetProgramState();
  SimReset();
  Sim().extensionIcons[".exe"] = SimAddIcon(32, 0x2060A0, 255);
  settingsState.iconSize = iconSize;
  settingsState.settings.Rahmen = 1;
  settingsState.settings.Transparenz = 200;
  for (int i = 0; i < items; ++i) AddItem("C:\\Programme\\tool" + std::to_string(i) + ".exe");
  InitGuiRuntime();
  OpenBar(settingsState.barPosition);
  LayoutBar();
}

void RepaintBar(benchmark::State& state) {
  OpenBarWithItems(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    loopState.RedrawFlag = 1;
    PaintBar();
    benchmark::DoNotOptimize(loopState.RedrawFlag);
  }
  state.SetLabel(std::to_string(state.range(0)) + " items, " + std::to_string(state.range(1)) + " px");
  ReleaseGuiRuntime();
}

BENCHMARK(RepaintBar)->ArgsProduct({{10, 100, 1000}, {32, 24, 16}})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
