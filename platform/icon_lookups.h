// The shell's icons for many paths, looked up side by side while the GUI
// thread goes on with other work: one worker per processor core, each in a
// COM apartment of its own. Each lookup is ShellFileIcon(path, edge); they
// are independent, so the order in which they finish changes nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/shell.h"

// Starts the lookups and returns at once. Call FinishIconLookups before the
// next start.
void StartIconLookups(std::vector<std::string> paths, int edge);

// Waits for every lookup started and gives their icons in the order of the
// paths, the caller owning them; empty when none were started.
std::vector<IconHandle> FinishIconLookups();
