// The shell of the simulated desktop: icons are pixel squares, folders and
// processes are lists that a test fills.
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/file_icon_query.h"
#include "platform/program_text.h"
#include "platform/shell.h"
#include "platform/sim/sim.h"
#include "platform/windows_values.h"

namespace {

std::string LowerCase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::string Extension(const std::string& path) {
  size_t dot = path.find_last_of('.');
  size_t separator = path.find_last_of("\\/");
  if (dot == std::string::npos || (separator != std::string::npos && dot < separator)) return "";
  return LowerCase(path.substr(dot));
}

std::string WithoutTrailingBackslashes(std::string path) {
  while (!path.empty() && path.back() == '\\') path.pop_back();
  return path;
}

std::uint32_t Premultiplied(std::uint32_t pixel) {
  std::uint32_t alpha = pixel >> 24;
  std::uint32_t result = alpha << 24;
  for (int shift = 0; shift < 24; shift += 8) result |= (((pixel >> shift) & 0xFFu) * alpha / 255u) << shift;
  return result;
}

std::uint32_t ReadLittleEndian(const std::uint8_t* at) {
  return static_cast<std::uint32_t>(at[0] | at[1] << 8 | at[2] << 16 | at[3] << 24);
}

// The first image at least edge wide, else the widest (the last).
std::intptr_t ImageForEdge(const std::vector<std::intptr_t>& images, int edge) {
  for (std::intptr_t image : images) {
    if (Sim().icons.at(image).width >= edge) return image;
  }
  return images.back();
}

std::vector<std::intptr_t> TypeImages(const std::string& extension) {
  auto found = Sim().extensionIcons.find(extension);
  if (found == Sim().extensionIcons.end()) return {};
  std::vector<std::intptr_t> images{found->second};
  if (auto larger = Sim().largerExtensionIcons.find(extension); larger != Sim().largerExtensionIcons.end()) {
    images.insert(images.end(), larger->second.begin(), larger->second.end());
  }
  return images;
}

const std::vector<std::intptr_t>* ExistingFile(const std::string& path) {
  const std::string wanted = LowerCase(path);
  for (const auto& [name, images] : Sim().files) {
    if (LowerCase(name) == wanted) return &images;
  }
  return nullptr;
}

// SHGetFileInfo: by name alone the type's images; about the file itself,
// which must then exist, its own where its type takes them from each file.
std::vector<std::intptr_t> ShellImages(const std::string& path, std::uint32_t flags) {
  const std::string extension = Extension(path);
  if (flags & ShellInfoUseFileAttributes) return TypeImages(extension);
  const std::vector<std::intptr_t>* file = ExistingFile(path);
  if (!file) return {};
  if (!file->empty() && Sim().iconFromEachFile.contains(extension)) return *file;
  return TypeImages(extension);
}

}  // namespace

// Every call hands out an icon of its own, as the shell does.
IconHandle ShellFileIcon(const std::string& path, int edge) {
  if (CharacterCount(path) >= MaxPath) return NoIcon;
  const std::vector<std::intptr_t> images = ShellImages(path, FileIconFlags(ExistingFile(path) != nullptr));
  if (images.empty()) return NoIcon;
  return SimStoreIcon(Sim().icons.at(ImageForEdge(images, edge)));
}

void FreeIcon(IconHandle icon) { Sim().icons.erase(icon); }

// The image data is a bottom-up 32-bit DIB of twice the icon's height, the
// colour rows followed by the AND mask.
IconHandle IconFromImageData(const std::uint8_t* data, std::size_t size, int width, int height) {
  constexpr std::size_t HeaderSize = 40;
  size_t pixelBytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  if (size < HeaderSize + pixelBytes || data[14] != 32) return NoIcon;
  SimIcon icon{width, height, std::vector<std::uint32_t>(static_cast<size_t>(width * height))};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      icon.pixels[static_cast<size_t>(y * width + x)] =
          ReadLittleEndian(data + HeaderSize + (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + x) * 4);
    }
  }
  return SimStoreIcon(std::move(icon));
}

bool DrawIconInto(IconHandle icon, const PixelView& view) {
  auto found = Sim().icons.find(icon);
  if (found == Sim().icons.end()) return false;
  const SimIcon& source = found->second;
  for (int y = 0; y < view.height; ++y) {
    for (int x = 0; x < view.width; ++x) {
      int sourceX = x * source.width / view.width, sourceY = y * source.height / view.height;
      view.At(x, y) = Premultiplied(source.pixels[static_cast<size_t>(sourceY * source.width + sourceX)]);
    }
  }
  return true;
}

bool IsFolder(const std::string& path) {
  std::string folder = LowerCase(WithoutTrailingBackslashes(path));
  if (folder.size() == 2 && folder[1] == ':') return true;  // a drive root
  return std::ranges::any_of(Sim().folders, [&](const std::string& known) {
    return LowerCase(WithoutTrailingBackslashes(known)) == folder;
  });
}

std::vector<std::string> RunningProcessNames() {
  ++Sim().processSnapshots;
  std::vector<std::string> names;
  for (const std::u16string& path : Sim().processes) names.push_back(SimProgramName(path));
  return names;
}

// Names are converted by code page 1252, as everywhere on the simulated desktop.
std::u16string AnsiTextUtf16(const std::string& text) { return ProgramTextUtf16(text); }

std::string UpperCaseAnsi(std::string text) {
  for (char& c : text) {
    auto byte = static_cast<unsigned char>(c);
    // Windows-1252: a to z, and the small letters 0xE0 to 0xFE but the division sign.
    if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)) c = static_cast<char>(byte - 0x20);
  }
  return text;
}

std::string SpecialFolderPath(int folder) {
  auto found = Sim().specialFolders.find(folder);
  return found == Sim().specialFolders.end() ? std::string() : found->second + "\\";
}

std::string ModuleFilePath() { return Sim().modulePath; }
