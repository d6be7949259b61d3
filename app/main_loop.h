#pragma once

#include "platform/gui.h"

// Runs one event through the dispatch of the main loop.
void DispatchEvent(const Event& event);

// One pass: wait for an event as long as nothing else can change
// (app/loop_wait.h), dispatch it, then hit-test, hover, paint and show or
// auto-hide, whether an event came or not.
void RunPass();

// Runs passes until a pass ends with QuitFlag set.
void RunMainLoop();
