#pragma once

// Returns all program state to what it is when the process starts.
void ResetProgramState();

// The whole program: start-up, the main loop and shutdown. Returns the exit
// code, which is 0 in every case.
int ProgramMain();
