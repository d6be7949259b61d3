// The claim is a named mutex in the session's namespace. Its name is made of
// a hash of the upper-cased full path, since a path may be longer than an
// object name and its backslashes would name folders of the namespace.
#include "platform/file_claim.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>

#include "platform/shell.h"

namespace {

struct FileClaimState {
  HANDLE mutex = nullptr;
};

FileClaimState fileClaim;

std::string FullPath(const std::string& path) {
  std::string full(MAX_PATH, '\0');
  DWORD length = GetFullPathNameA(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  if (length >= full.size()) {
    full.resize(length);
    length = GetFullPathNameA(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  }
  if (length == 0 || length >= full.size()) return path;
  full.resize(length);
  return full;
}

// FNV-1a, 64 bits.
std::uint64_t HashOf(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string ClaimName(const std::string& path) {
  char name[64];
  std::snprintf(name, sizeof name, "Local\\Vorlix3 settings %016llx",
                static_cast<unsigned long long>(HashOf(UpperCaseAnsi(FullPath(path)))));
  return name;
}

}  // namespace

bool ClaimFile(const std::string& path) {
  ReleaseFileClaim();
  const HANDLE mutex = CreateMutexA(nullptr, FALSE, ClaimName(path).c_str());
  // A mutex of that name that we may not open is held by another process.
  if (!mutex) return GetLastError() != ERROR_ACCESS_DENIED;
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(mutex);
    return false;
  }
  fileClaim.mutex = mutex;
  return true;
}

void ReleaseFileClaim() {
  if (fileClaim.mutex) CloseHandle(fileClaim.mutex);
  fileClaim = FileClaimState{};
}
