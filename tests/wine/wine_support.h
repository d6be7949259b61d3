// Helpers shared by the Windows tests that run under wine64.
#pragma once

#include <string>

// A fresh, empty folder for one test case, as a Windows path (Z:\...).
std::string MakeCaseFolder(const std::string& name);

// The Unix path behind a Windows path of the Z: drive, and back.
std::string UnixPath(const std::string& windowsPath);
std::string WindowsPath(const std::string& unixPath);
