// Resolving shell links whose target is longer than the shell's answer can
// hold, with link files written byte by byte.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/shell_link.h"
#include "wine_support.h"

namespace {

void PutUint32(std::string& bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>(value >> (8 * i));
}

// A link file with only its header and a location block naming a local path.
std::string LinkFileTo(const std::string& target) {
  std::string bytes;
  PutUint32(bytes, 0x4C);  // header size
  bytes += std::string("\x01\x14\x02\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46", 16);  // the link class
  PutUint32(bytes, 0x2);                                // has a location block
  bytes += std::string(0x4C - bytes.size(), '\0');      // attributes, times, size, icon
  bytes[0x3C] = 1;                                      // shown normally
  const std::uint32_t headerSize = 0x1C, volumeSize = 0x11;
  const std::uint32_t pathOffset = headerSize + volumeSize;
  const std::uint32_t suffixOffset = pathOffset + static_cast<std::uint32_t>(target.size()) + 1;
  PutUint32(bytes, suffixOffset + 1);  // the block's size
  PutUint32(bytes, headerSize);
  PutUint32(bytes, 0x1);  // a volume and a local base path
  PutUint32(bytes, headerSize);
  PutUint32(bytes, pathOffset);
  PutUint32(bytes, 0);  // no network part
  PutUint32(bytes, suffixOffset);
  PutUint32(bytes, volumeSize);
  PutUint32(bytes, 3);  // a fixed drive
  PutUint32(bytes, 0x1234);
  PutUint32(bytes, 0x10);  // the label's offset
  bytes += '\0';           // an empty label
  bytes += target + '\0';
  bytes += '\0';  // no suffix
  return bytes + std::string(4, '\0');  // no further blocks
}

TEST(PlatformShellLinkTest, TargetsTheAnswerCouldCutCountAsNone) {
  const std::string folder = MakeCaseFolder("shell-link-long");
  struct Case {
    size_t length;
    bool resolved;
  };
  // The answer holds 259 characters; a target that fills it may be cut.
  const Case cases[] = {{40, true}, {258, true}, {259, false}, {300, false}, {2000, false}};
  for (const Case& c : cases) {
    std::string target = "C:\\" + std::string(c.length - 7, 't') + ".exe";
    const std::string link = folder + "\\link" + std::to_string(c.length) + ".lnk";
    std::ofstream(link, std::ios::binary) << LinkFileTo(target);
    const ShortcutReading reading = ResolveShortcut(link);
    EXPECT_TRUE(reading.resolved) << c.length;
    EXPECT_EQ(reading.target, c.resolved ? target : "") << c.length;
  }
}

}  // namespace
