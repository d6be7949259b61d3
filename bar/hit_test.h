#pragma once

// The index of the item whose icon box holds the mouse, or -1. Leaves the
// cursor on that item, or on the last item when none matched.
int HitTest();
