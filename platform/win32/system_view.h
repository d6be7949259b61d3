// The view of the file system that the 64-bit shell has, for a 32-bit
// process on 64-bit Windows. Under WoW64 such a process finds SysWOW64 where
// the shell finds System32, so a program that exists only in the real
// System32 can be dropped on the bar, yet could be neither shown nor started.
#pragma once

#include <string>

// A 32-bit process on 64-bit Windows.
bool RunsUnderWow64();
// The system folder as this process names it (GetSystemDirectoryA), without
// a backslash behind it; empty when it cannot be had.
std::string SystemFolder();

// The name under which this process reaches what the shell means by `path`:
// a path under System32 that names nothing in this process's view but exists
// in the real System32 becomes the same path under Sysnative, the alias that
// WoW64 gives 32-bit processes for it. Every other path, and every path in a
// 64-bit process or on 32-bit Windows, is returned as it is.
std::string PathInShellView(const std::string& path);

// The command line with its quoted program path, if it starts with one,
// passed through PathInShellView.
std::string CommandLineInShellView(const std::string& commandLine);
