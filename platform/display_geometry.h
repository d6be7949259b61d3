// Which display a rectangle stands on, and where a rectangle stands wholly on
// a display's work area: the rules that both desktops and the bar share.
#pragma once

#include <vector>

#include "platform/gui.h"
#include "platform/screen.h"

// The display that the rectangle overlaps most; when it overlaps none, the
// one nearest to it (MonitorFromRect with MONITOR_DEFAULTTONEAREST). The
// list must not be empty.
const DisplayInfo& NearestDisplay(const std::vector<DisplayInfo>& displays, const Rect& rect);

// The display of that name; the primary one for an empty name or a name that
// no connected display has. The list must not be empty.
const DisplayInfo& NamedDisplay(const std::vector<DisplayInfo>& displays, const std::string& name);

// The rectangle where it is, when it stands wholly on one display's work
// area; otherwise moved, keeping its size, the shortest way onto one. A
// rectangle larger than a work area is held to its left and top edges.
Rect ReachablePlace(const std::vector<DisplayInfo>& displays, const Rect& rect);
