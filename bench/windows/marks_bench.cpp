// The cost of one repaint of a bar of 50 entries on the real Windows API, with
// the running marks off and on. Prints microseconds per repaint and their ratio.
// The picture stays the same, as on the timer ticks of an idle bar.
#include <windows.h>

#include <cstdio>
#include <string>

#include "app/loop_state.h"
#include "app/program_main.h"
#include "bar/items.h"
#include "bar/layout.h"
#include "bar/open_bar.h"
#include "bar/paint.h"
#include "platform/gui.h"
#include "platform/shell.h"
#include "settings/settings.h"

namespace {

constexpr int Items = 50;
constexpr int Repaints = 400;

double MicrosecondsPerRepaint(int marking) {
  settingsState.settings.AktiveProgrammeMarkieren = marking;
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  for (int i = 0; i < Repaints; ++i) {
    loopState.RedrawFlag = 1;
    PaintBar();
  }
  QueryPerformanceCounter(&end);
  return 1e6 * static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart) / Repaints;
}

// The parts of a marking repaint: one process snapshot, and upper-casing the
// names that are compared.
template <typename Step>
double MicrosecondsPer(Step step) {
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  for (int i = 0; i < Repaints; ++i) step();
  QueryPerformanceCounter(&end);
  return 1e6 * static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart) / Repaints;
}

}  // namespace

int main() {
  ResetProgramState();
  InitGuiRuntime();
  settingsState.iconSize = 32;
  settingsState.settings.Rahmen = 1;
  settingsState.settings.Transparenz = 200;
  for (int i = 0; i < Items; ++i) AddItem(i % 2 ? "C:\\windows\\notepad.exe" : "C:\\Programme\\tool" + std::to_string(i) + ".exe");
  OpenBar(settingsState.barPosition);
  LayoutBar();
  MicrosecondsPerRepaint(0);  // warm up
  double off = MicrosecondsPerRepaint(0);
  double on = MicrosecondsPerRepaint(1);
  std::printf("repaint of %d entries, marks off: %.1f us\n", Items, off);
  std::printf("repaint of %d entries, marks on:  %.1f us\n", Items, on);
  std::printf("marks on / marks off: %.2f\n", on / off);
  std::size_t processes = 0;
  const double snapshot = MicrosecondsPer([&] { processes = RunningProcessNames().size(); });
  std::printf("  of which one process snapshot (%zu processes): %.1f us\n", processes, snapshot);
  const double upperCase = MicrosecondsPer([] {
    for (int i = 0; i < Items; ++i) UpperCaseAnsi("notepad.exe");
  });
  std::printf("  of which upper-casing %d names: %.1f us\n", Items, upperCase);
  ReleaseGuiRuntime();
  return 0;
}
