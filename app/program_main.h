#pragma once

// Returns all program state to what it is when the process starts.
void ResetProgramState();

// The icon lookups run while the bar opens, so its windows open hidden and
// appear only with the whole picture on them, never half filled.
void ShowDrawnBar();

// Start-up up to the main loop; false when another bar runs on the same
// settings file or the bar could not open, which ends the program without
// saving. ReleaseGuiRuntime and ReleaseFileClaim undo it.
bool StartUpProgram();

// The whole program: start-up, the main loop and shutdown. Returns the exit
// code, which is 0 in every case.
int ProgramMain();
