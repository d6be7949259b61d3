#pragma once

// With auto-hide on, every pass hides the bar when the mouse is not over it
// and shows it when the mouse is over its place or the bar holds the keyboard.
void AutoHideStep(bool holdsKeyboard);
// With auto-hide off, every pass shows both bar windows.
void ShowStep();
