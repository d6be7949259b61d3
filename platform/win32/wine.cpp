/*
 * Detects Wine by the wine_get_version export that Wine's ntdll provides.
 */
#include "platform/win32/wine.h"

#include <windows.h>

bool RunsUnderWine() { return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr; }
