// Faults that tests can ask of the simulated file layer.
#pragma once

#include <string>
#include <vector>

// While on, ReadWholeFile fails as it would on a disk error.
void SimulateFileReadFailures(bool on);

// How one operation of a save is interrupted.
enum class FileFault {
  Fails,         // it reports failure and changes nothing
  CutOff,        // the process ends in it: a write has put half of its bytes down, nothing else happened
  CutOffAfter,   // the process ends right after it has done its work
};

// Thrown where the process ends; the test catches it where the program's run
// ends. The file layer then holds no file open any more, as the system
// closes the handles of an ended process.
struct ProcessCutOff {};

// Numbers the writes, flushes and replaces from 1 from now on; the one
// numbered `operation` meets the fault. 0 numbers them with no fault.
void SimulateFileFault(int operation, FileFault fault);

// The operations numbered since, as lines such as "write 65536 bytes to
// Vorlix3.prefs.new", "flush Vorlix3.prefs.new", "replace Vorlix3.prefs".
const std::vector<std::string>& SimFileOperations();

// No fault, no numbering, no file held open.
void ResetFileFaults();
