#pragma once

// Lets the colour button of ConfigWindow react to the pass's event. The
// configuration window is not built yet.
void ColourButtonEvent(int gadget, int event, int window);
