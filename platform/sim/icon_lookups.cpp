// The lookups run when they are finished, one after another in the order
// that the test chose, so that every order of completion can be had.
#include "platform/icon_lookups.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "platform/sim/sim.h"

namespace {

// Takes the test's order from iconLookupOrder, or 0 to count-1 when that is empty, and checks that
// it names each index exactly once by sorting a copy and comparing it with 0 to count-1: for three
// lookups {2, 0, 1} passes, while {2, 2, 0} or {0, 1} throws logic_error.
std::vector<int> CompletionOrder(std::size_t count) {
  std::vector<int> order = Sim().iconLookupOrder;
  if (order.empty()) {
    order.resize(count);
    std::iota(order.begin(), order.end(), 0);
  }
  std::vector<int> sorted = order;
  std::ranges::sort(sorted);
  std::vector<int> expected(count);
  std::iota(expected.begin(), expected.end(), 0);
  if (sorted != expected) throw std::logic_error("the completion order does not name every lookup once");
  return order;
}

}  // namespace

void StartIconLookups(std::vector<std::string> paths, int edge) {
  // An empty path list leaves iconLookupPaths empty, so such a start does not count as a start
  // here.
  if (!Sim().iconLookupPaths.empty()) throw std::logic_error("icon lookups started twice");
  SimRecord("StartIconLookups " + std::to_string(paths.size()));
  Sim().iconLookupPaths = std::move(paths);
  Sim().iconLookupEdge = edge;
}

std::vector<IconHandle> FinishIconLookups() {
  // Emptying the stored paths lets the next StartIconLookups be accepted.
  const std::vector<std::string> paths = std::exchange(Sim().iconLookupPaths, {});
  std::vector<IconHandle> icons(paths.size(), NoIcon);
  // With no paths nothing is recorded and the test's completion order is never checked.
  if (paths.empty()) return icons;
  SimRecord("FinishIconLookups");
  // Lookups run in completion order, but each result goes to its path's own index, so the returned
  // icons follow the order of the paths.
  for (const int index : CompletionOrder(paths.size())) {
    icons[static_cast<std::size_t>(index)] = ShellFileIcon(paths[static_cast<std::size_t>(index)], Sim().iconLookupEdge);
  }
  return icons;
}
