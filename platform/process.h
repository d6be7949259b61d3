// Starting programs and documents.
#pragma once

#include <string>

// CreateProcessA with the command line alone: normal priority, the program's
// own environment and folder, shown normally. Both handles are closed at once.
bool StartProcess(const std::string& commandLine);

// ShellExecuteExA with the file type's default verb, no parameters, an
// optional working folder (empty for none), shown normally.
bool ShellOpen(const std::string& file, const std::string& workingFolder);
