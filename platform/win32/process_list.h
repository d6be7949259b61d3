// The two ways the executable names of the running processes are read. Each
// name follows the rule of the entries' names (platform/ansi_name.h), so that
// an entry held by its short form finds its program.
// RunningProcessNames takes the one that is cheaper where it runs; the Wine
// tests check that both give the same names.
#pragma once

#include <string>
#include <vector>

// A Toolhelp snapshot, walked with Process32First and Process32Next.
std::vector<std::string> ProcessNamesBySnapshot();
// One query of the system's process list (NtQuerySystemInformation).
std::vector<std::string> ProcessNamesByQuery();
