// Adding entries by dropping files, folders and shortcuts on the bar.
#pragma once

#include <string>
#include <vector>

#include "platform/gui.h"
#include "platform/shell_link.h"

struct DropState {
  int insertionIndex = 0;  // of the last drop; kept for a position mode without an axis
};

extern DropState dropState;
void ResetDropState();

// The item after which a drop at (x, y) on the bar inserts, -1 for the front:
// the gap between icons nearest the drop point along the bar. A position mode
// outside 0 to 5 has no axis and gives `previous`. iconSize is the 96-DPI size;
// the cells and the grip strip are measured at dpi.
int DropInsertionIndex(int positionMode, int iconSize, int x, int y, int previous, int dpi = 96);

// Whether a dropped shortcut stays the entry itself because its target alone
// would lose something: it was not resolved or names no file, it carries
// arguments, a working folder other than its target's own, "run as
// administrator", an icon other than its target's own, or a show state other
// than normal, it is an installer's advertised shortcut, or the 64-bit shell
// would start another file than this process reads.
bool KeepsShortcutWhole(const ShortcutReading& link);

// The entry a dropped path gives: a shortcut's target unless the shortcut is
// kept whole; any other path as it is.
std::string EntryForDroppedPath(const std::string& path);

// Adds one entry for every name of the dropped-files text (one a line), each
// at the drop point and so in front of the ones before it. Then lays the bar
// out once.
void HandleDrop(const std::string& dropText, int x, int y);

// The notice for dropped names that the bar cannot hold: each file by its long
// name, as the shell shows it, the first three of them and then how many more.
std::u16string UnheldNamesNotice(const std::vector<std::u16string>& names);

// A drop event: HandleDrop for the names the bar holds, then the notice for
// the others in the balloon at the drop point.
void HandleWindowDrop(const Event& event);
