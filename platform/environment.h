// Environment variables, and creating a folder the program needs.
#pragma once

#include <string>

// The variable's value in the ANSI code page; empty when it is absent or
// names what the program cannot hold.
std::string EnvironmentVariable(const std::string& name);

// Creates one folder level; false when it failed, for instance because it exists.
bool CreateFolder(const std::string& folder);
