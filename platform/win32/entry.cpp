/*
 * Runs ProgramMain and ends the process with its result as exit code.
 */
#include <windows.h>

#include "app/program_main.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { ExitProcess(static_cast<UINT>(ProgramMain())); }
