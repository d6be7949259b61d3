#include "platform/icon_lookups.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// Each worker takes the next path not yet taken, so a slow lookup holds up
// only its own worker.
struct IconLookupState {
  std::vector<std::string> paths;
  std::vector<IconHandle> icons;
  int edge = 0;
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
};

IconLookupState& Lookups() {
  static IconLookupState state;
  return state;
}

void LookUpUntilNoneLeft() {
  IconLookupState& state = Lookups();
  for (std::size_t index = state.next++; index < state.paths.size(); index = state.next++) {
    state.icons[index] = ShellFileIcon(state.paths[index], state.edge);
  }
}

// The shell's lookups need COM on the thread that asks.
void RunWorker() {
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  LookUpUntilNoneLeft();
  if (SUCCEEDED(com)) CoUninitialize();
}

std::size_t ProcessorCount() {
  SYSTEM_INFO system{};
  GetSystemInfo(&system);
  return std::max<std::size_t>(system.dwNumberOfProcessors, 1);
}

}  // namespace

void StartIconLookups(std::vector<std::string> paths, int edge) {
  IconLookupState& state = Lookups();
  state.icons.assign(paths.size(), NoIcon);
  state.paths = std::move(paths);
  state.edge = edge;
  state.next = 0;
  const std::size_t workers = std::min(ProcessorCount(), state.paths.size());
  try {
    while (state.workers.size() < workers) state.workers.emplace_back(RunWorker);
  } catch (const std::system_error&) {
    // Fewer workers, or none: the GUI thread looks up what is left.
  }
}

std::vector<IconHandle> FinishIconLookups() {
  IconLookupState& state = Lookups();
  LookUpUntilNoneLeft();  // on the GUI thread, whose apartment OLE started
  for (std::thread& worker : state.workers) worker.join();
  state.workers.clear();
  state.paths.clear();
  return std::exchange(state.icons, {});
}
