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

// Numbers the writes, flushes, replaces, renames and deletes from 1 from now on; the one
// numbered `operation` meets the fault. 0 numbers them with no fault.
void SimulateFileFault(int operation, FileFault fault);

// The operations numbered since, as lines such as "write 65536 bytes to
// Vorlix3.prefs.new", "flush Vorlix3.prefs.new", "replace Vorlix3.prefs by
// Vorlix3.prefs.new, backup Vorlix3.prefs.bak", "delete Vorlix3.prefs.bak".
const std::vector<std::string>& SimFileOperations();

// What every ReplaceFile does until the next reset, as its documented
// errors leave the names.
enum class ReplaceFailure {
  None,
  OldNotRemoved,       // ERROR_UNABLE_TO_REMOVE_REPLACED: both files keep their names
  NewNotMoved,         // ERROR_UNABLE_TO_MOVE_REPLACEMENT with a backup name: both keep their names
  NewNotMovedOldGone,  // ERROR_UNABLE_TO_MOVE_REPLACEMENT as for a call without a backup name:
                       // the old file is gone, the new one keeps its name
  NewNotMovedOldAway,  // ERROR_UNABLE_TO_MOVE_REPLACEMENT_2: the old file stands under the
                       // backup name, the new one keeps its name
  NotSupported,        // a volume that refuses the call (ERROR_INVALID_FUNCTION): nothing changed
  CutBetweenSteps,     // the process ends once the old file stands under the backup name
};
void SimulateReplaceFailure(ReplaceFailure failure);

// While on, every rename fails, as one over a file that a scanner or a sync
// client holds.
void SimulateRenameFailures(bool on);

// No fault, no numbering, no file held open.
void ResetFileFaults();
