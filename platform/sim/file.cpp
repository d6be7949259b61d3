// The file layer over the standard library. Sharing modes cannot be enforced
// here; a file without the owner's write permission stands for the Windows
// read-only attribute, also for root, who could write it anyway.
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>

#include "platform/file.h"
#include "platform/sim/file_faults.h"
#include "platform/sim/sim.h"

namespace {

struct SimFile {
  std::string path;
  std::fstream stream;
};

struct SimFileState {
  bool readsFail = false;
};

SimFileState simFiles;

SimFile* FileOf(FileHandle file) { return reinterpret_cast<SimFile*>(file.value); }

bool IsWritable(const std::filesystem::path& path) {
  std::error_code error;
  const auto permissions = std::filesystem::status(path, error).permissions();
  return !error && (permissions & std::filesystem::perms::owner_write) != std::filesystem::perms::none;
}

FileHandle OpenStream(const std::string& path, std::ios::openmode mode) {
  auto file = std::make_unique<SimFile>();
  file->path = path;
  file->stream.open(path, mode | std::ios::binary);
  if (!file->stream.is_open()) return {};
  return {reinterpret_cast<std::intptr_t>(file.release())};
}

}  // namespace

void SimulateFileReadFailures(bool on) { simFiles.readsFail = on; }

FileHandle OpenExistingFile(const std::string& windowsPath, FileAccess access, FileSharing) {
  const std::string path = SimHostPath(windowsPath);
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return {};
  if (access == FileAccess::ReadOnly) return OpenStream(path, std::ios::in);
  if (!IsWritable(path)) return {};
  return OpenStream(path, std::ios::in | std::ios::out);
}

FileHandle CreateEmptyFile(const std::string& windowsPath) {
  const std::string path = SimHostPath(windowsPath);
  std::error_code error;
  if (std::filesystem::exists(path, error) && !IsWritable(path)) return {};
  return OpenStream(path, std::ios::in | std::ios::out | std::ios::trunc);
}

bool ReadWholeFile(FileHandle file, std::string& content) {
  SimFile* sim = FileOf(file);
  if (!sim || simFiles.readsFail) return false;
  std::fstream& stream = sim->stream;
  stream.clear();
  stream.seekg(0, std::ios::end);
  const std::streamoff size = stream.tellg();
  stream.seekg(0);
  if (size < 0 || !stream) return false;
  try {
    content.resize(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    return false;
  }
  stream.read(content.data(), size);
  content.resize(static_cast<std::size_t>(stream.gcount()));
  return !stream.bad();
}

bool RewriteFile(FileHandle file, const std::string& content) {
  SimFile* sim = FileOf(file);
  if (!sim) return false;
  sim->stream.clear();
  sim->stream.seekp(0);
  sim->stream.write(content.data(), static_cast<std::streamsize>(content.size()));
  sim->stream.flush();
  if (!sim->stream) return false;
  std::error_code error;
  std::filesystem::resize_file(sim->path, content.size(), error);
  return !error;
}

void CloseFile(FileHandle file) { delete FileOf(file); }
