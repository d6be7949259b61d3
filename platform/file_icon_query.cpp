#include "platform/file_icon_query.h"

#include "platform/windows_values.h"

// Adds the use-file-attributes flag only for a missing file, so that the shell goes by the name
// alone.
std::uint32_t FileIconFlags(bool fileExists) {
  const std::uint32_t flags = ShellInfoIcon | ShellInfoSystemIconIndex;
  return fileExists ? flags : flags | ShellInfoUseFileAttributes;
}
