// The bar as screen readers see it: IconWindow is a toolbar named "Vorlix 3"
// with one push button per entry, named as its balloon names it, that starts
// the entry as a click does. The answers are plain functions over the bar's
// state; the platform turns them into the system's accessible object.
#pragma once

#include "platform/accessibility.h"

struct ScreenReaderState {
  int focusedIndex = -1;  // the entry with the keyboard focus; -1 for none
};

extern ScreenReaderState screenReaderState;
void ResetScreenReaderState();

// IconWindow answers screen readers from now on; after the bar has opened.
void InstallScreenReader();

// The keyboard focus moved to the entry at index (-1: to none): it is the
// focused child from now on, and screen readers hear of it.
void ScreenReaderFocusMoved(int index);

// The model's answers. Children are the entries by index.
int ScreenReaderChildCount();
AccessibleElement ScreenReaderElement(int child);
int ScreenReaderHitTest(int screenX, int screenY);
int ScreenReaderNavigate(int from, int direction);
int ScreenReaderFocus();
bool ScreenReaderDefaultAction(int child);
