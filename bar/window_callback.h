#pragma once

#include <cstdint>

// The callback of all program windows: keeps IconWindow on BackWindow whenever
// a program window moves, and saves the entries when the Windows session ends.
std::intptr_t BarWindowCallback(int window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
