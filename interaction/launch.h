#pragma once

#include <string>

// On a left-button release: starts the item under the mouse, if any.
void LaunchItemUnderMouse();

// Starts a program, or opens a document or folder through the shell.
void StartProgram(const std::string& text);
