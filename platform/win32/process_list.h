// The two ways the executable names of the running processes are read.
// RunningProcessNames takes the one that is cheaper where it runs; the Wine
// tests check that both give the same names.
#pragma once

#include <string>
#include <vector>

// A Toolhelp snapshot, walked with Process32First and Process32Next.
std::vector<std::string> ProcessNamesBySnapshot();
// One query of the system's process list (NtQuerySystemInformation), the
// names converted from UTF-16 as the snapshot's ANSI entries are.
std::vector<std::string> ProcessNamesByQuery();
