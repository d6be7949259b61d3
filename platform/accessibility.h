// What a window shows to screen readers (MSAA, which UI Automation reads
// through its bridge): the window's client area as one object with simple
// children, numbered from 0. The program answers through the functions of a
// model; the platform makes the system's accessible object of them and
// answers WM_GETOBJECT with it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/gui.h"

constexpr int AccessibleSelf = -1;     // the object itself
constexpr int AccessibleNothing = -2;  // no object: outside, or no such neighbour

struct AccessibleElement {
  std::string name;           // in the ANSI code page, as names are
  std::string defaultAction;  // empty: none
  int role = 0;               // AccessibleRole… of platform/windows_values.h
  std::uint32_t state = 0;    // AccessibleState… bits
  Rect location;              // on the screen
};

struct AccessibleModel {
  std::function<int()> childCount;
  std::function<AccessibleElement(int child)> element;  // a child or AccessibleSelf
  // What lies at a screen point: a child, AccessibleSelf or AccessibleNothing.
  std::function<int(int screenX, int screenY)> hitTest;
  // From a child or AccessibleSelf in a direction (AccessibleNavigate…).
  std::function<int(int from, int direction)> navigate;
  std::function<int()> focus;  // the child with the keyboard focus, or AccessibleNothing
  std::function<bool(int child)> doDefaultAction;  // false for no such child
};

// The window answers screen readers with this model from now on.
void SetWindowAccessibleModel(int window, const AccessibleModel& model);

// Tells screen readers of a change (AccessibleEvent…) of the window's object
// or of one of its children (NotifyWinEvent); nothing for a window that does
// not exist.
void RaiseAccessibleEvent(int window, unsigned event, int child);
