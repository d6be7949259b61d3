// What ShellFileIcon asks the shell about a path, as the file system sees it
// from this process (through Sysnative where System32 is redirected).
#pragma once

#include <cstdint>
#include <string>

std::uint32_t ShellFileIconFlags(const std::string& path);
