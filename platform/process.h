// Starting programs and documents.
#pragma once

#include <string>

// CreateProcessA with the command line: normal priority, the bar's own
// environment, the given current folder (empty: the bar's own), shown
// normally. Both handles are closed at once.
bool StartProcess(const std::string& commandLine, const std::string& currentFolder);

// ShellExecuteExA with the file type's default verb, no parameters, an
// optional working folder (empty for none), shown normally.
bool ShellOpen(const std::string& file, const std::string& workingFolder);
