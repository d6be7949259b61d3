// Numbered popup menus.
#pragma once

#include <string>

// Creates popup menu `menu`; false when it failed.
bool CreatePopupMenuNumbered(int menu);
bool MenuExists(int menu);
// The text is one of the program's own (platform/program_text.h).
void AppendMenuText(int menu, int item, const std::string& text);
void AppendMenuSeparator(int menu);

// Shows the menu at a screen point, owned by a program window, and returns
// when it closes (TrackPopupMenu with TPM_RIGHTBUTTON). A chosen item arrives
// on a later pass as an EventMenu; a menu closed without a choice gives none.
void TrackPopupMenuAt(int menu, int x, int y, int ownerWindow);
