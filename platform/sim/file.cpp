// The file layer over the standard library. Sharing modes cannot be enforced
// here; a file without the owner's write permission stands for the Windows
// read-only attribute, also for root, who could write it anyway. Every write
// goes to the host's file at once, as WriteFile hands it to the system.
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <new>
#include <optional>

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
  // Open files by handle; numbers are never reused, so a handle closed with
  // its process stays closed.
  std::map<std::intptr_t, std::unique_ptr<SimFile>> open;
  std::intptr_t lastHandle = 0;
  bool numbering = false;
  int faultAt = 0;
  FileFault fault = FileFault::Fails;
  std::vector<std::string> operations;
  ReplaceFailure replaceFailure = ReplaceFailure::None;
  bool renamesFail = false;
};

// Between the tries of a step that another program holds up.
constexpr int RetryPauseMilliseconds = 25;

SimFileState simFiles;

SimFile* FileOf(FileHandle file) {
  const auto found = simFiles.open.find(file.value);
  return found == simFiles.open.end() ? nullptr : found->second.get();
}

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
  simFiles.open[++simFiles.lastHandle] = std::move(file);
  return {simFiles.lastHandle};
}

std::string NameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Numbers an operation of a save; gives the fault it meets, if any.
std::optional<FileFault> FaultMet(const std::string& operation) {
  if (!simFiles.numbering) return std::nullopt;
  simFiles.operations.push_back(operation);
  if (static_cast<int>(simFiles.operations.size()) != simFiles.faultAt) return std::nullopt;
  return simFiles.fault;
}

[[noreturn]] void EndProcess() {
  simFiles.open.clear();
  throw ProcessCutOff{};
}

bool WriteBytes(SimFile& file, std::string_view bytes) {
  file.stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.stream.flush();
  return static_cast<bool>(file.stream);
}

}  // namespace

void SimulateFileReadFailures(bool on) { simFiles.readsFail = on; }

void SimulateFileFault(int operation, FileFault fault) {
  simFiles.numbering = true;
  simFiles.faultAt = operation;
  simFiles.fault = fault;
  simFiles.operations.clear();
}

void SimulateReplaceFailure(ReplaceFailure failure) { simFiles.replaceFailure = failure; }

void SimulateRenameFailures(bool on) { simFiles.renamesFail = on; }

const std::vector<std::string>& SimFileOperations() { return simFiles.operations; }

void ResetFileFaults() { simFiles = SimFileState{}; }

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

bool AppendToFile(FileHandle file, std::string_view bytes) {
  SimFile* sim = FileOf(file);
  if (!sim) return false;
  const auto fault = FaultMet("write " + std::to_string(bytes.size()) + " bytes to " + NameOf(sim->path));
  if (!fault) return WriteBytes(*sim, bytes);
  switch (*fault) {
    case FileFault::Fails:
      return false;
    case FileFault::CutOff:
      WriteBytes(*sim, bytes.substr(0, bytes.size() / 2));
      EndProcess();
    case FileFault::CutOffAfter:
      WriteBytes(*sim, bytes);
      EndProcess();
  }
  return false;
}

bool FlushFile(FileHandle file) {
  SimFile* sim = FileOf(file);
  if (!sim) return false;
  const auto fault = FaultMet("flush " + NameOf(sim->path));
  if (!fault) return true;
  if (*fault != FileFault::Fails) EndProcess();
  return false;
}

// ReplaceFile with a backup name: the old file goes to the backup name, then
// the new one to the file's name. A failure set by the test leaves the names
// as the documentation of its error says.
ReplaceOutcome ReplaceFileOnce(const std::string& windowsPath, const std::string& windowsReplacement,
                               const std::string& windowsBackup) {
  const std::string path = SimHostPath(windowsPath);
  const std::string replacement = SimHostPath(windowsReplacement);
  const std::string backup = SimHostPath(windowsBackup);
  std::error_code error;
  // Windows refuses to replace a folder (ERROR_ACCESS_DENIED).
  if (!std::filesystem::is_regular_file(path, error)) return ReplaceOutcome::Failed;
  if (!IsWritable(path)) return ReplaceOutcome::ReadOnly;
  const auto fault = FaultMet("replace " + NameOf(path) + " by " + NameOf(replacement) + ", backup " + NameOf(backup));
  if (fault == FileFault::Fails) return ReplaceOutcome::Failed;
  if (fault == FileFault::CutOff) EndProcess();
  switch (simFiles.replaceFailure) {
    case ReplaceFailure::None: break;
    case ReplaceFailure::OldNotRemoved:
    case ReplaceFailure::NewNotMoved: return ReplaceOutcome::Failed;
    case ReplaceFailure::NewNotMovedOldGone: std::filesystem::remove(path, error); return ReplaceOutcome::Failed;
    case ReplaceFailure::NewNotMovedOldAway:
      std::filesystem::rename(path, backup, error);
      return ReplaceOutcome::Failed;
    case ReplaceFailure::NotSupported: return ReplaceOutcome::NotSupported;
    case ReplaceFailure::CutBetweenSteps:
      std::filesystem::rename(path, backup, error);
      EndProcess();
  }
  std::filesystem::rename(path, backup, error);
  if (!error) std::filesystem::rename(replacement, path, error);
  if (fault == FileFault::CutOffAfter) EndProcess();
  return error ? ReplaceOutcome::Failed : ReplaceOutcome::Replaced;
}

bool RenameFileOver(const std::string& windowsFrom, const std::string& windowsTo) {
  const std::string from = SimHostPath(windowsFrom);
  const std::string to = SimHostPath(windowsTo);
  std::error_code error;
  if (std::filesystem::exists(to, error) && !IsWritable(to)) return false;
  const auto fault = FaultMet("rename " + NameOf(from) + " to " + NameOf(to));
  if (fault == FileFault::Fails || simFiles.renamesFail) return false;
  if (fault == FileFault::CutOff) EndProcess();
  std::filesystem::rename(from, to, error);
  if (fault == FileFault::CutOffAfter) EndProcess();
  return !error;
}

bool FileExistsAt(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(SimHostPath(path), error);
}

void PauseBeforeRetry() { Sim().now += RetryPauseMilliseconds; }

void CloseFile(FileHandle file) { simFiles.open.erase(file.value); }

// Shell links live in the simulated shell, so deleting a file deletes a link
// of that path too.
bool DeleteFileAt(const std::string& path) {
  const bool wasLink = Sim().shellLinks.erase(path) > 0;
  const auto fault = FaultMet("delete " + NameOf(SimHostPath(path)));
  if (fault == FileFault::Fails) return wasLink;
  if (fault == FileFault::CutOff) EndProcess();
  std::error_code error;
  const bool deleted = std::filesystem::remove(SimHostPath(path), error);
  if (fault == FileFault::CutOffAfter) EndProcess();
  return deleted || wasLink;
}
