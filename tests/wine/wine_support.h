// Helpers shared by the Windows tests that run under wine64.
#pragma once

#include <functional>
#include <string>

#include "platform/win32/windows_names.h"

// A fresh, empty folder for one test case, as a Windows path (Z:\...).
std::string MakeCaseFolder(const std::string& name);

// UTF-16 text in the ANSI code page, for messages: a character that the
// code page lacks becomes "?". The way there is the program's own WideText.
std::string Narrow(const std::wstring& text);

bool FileExists(const std::string& path);

// The Unix path behind a Windows path of the Z: drive, and back.
std::string UnixPath(const std::string& windowsPath);
std::string WindowsPath(const std::string& unixPath);

// Runs the step with WoW64's file-system redirection off, so that System32
// names the real System32 in a 32-bit test as in a 64-bit one. Wine
// redirects the prefix's System32 under every name, Z: paths included.
void WithoutRedirection(const std::function<void()>& step);

// The file's first 64 kB, read while letting everyone else read, write,
// rename and delete it, so that it works beside any handle a test or the
// program holds; "(cannot open)" when it cannot be opened.
std::string SharedFileBytes(const std::string& path);
