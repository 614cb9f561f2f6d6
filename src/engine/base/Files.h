#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file operations. Bytes travel as strings; a failure is an `Error` that names the file and the reason.
namespace Vell::Files {

using Path = std::filesystem::path;

/// Whether there is a file, not a folder, at the path.
bool Exists(const Path& path);
bool FolderExists(const Path& path);
/// The size in bytes; nothing when there is no such file.
std::optional<uint64_t> Size(const Path& path);
/// The file's last write time in the file system's ticks; 0 when there is no such file. Never throws.
int64_t LastWriteTime(const Path& path);

std::string Read(const Path& path);
/// The file's bytes; nothing when it cannot be read.
std::optional<std::string> TryRead(const Path& path);
/// Replaces a file in one step, so that a crash leaves the old bytes or the new. Missing folders are made.
void Write(const Path& path, std::string_view bytes);
/// Adds to the end of a file, making it and its folders when they are missing.
void Append(const Path& path, std::string_view bytes);
void CreateFolders(const Path& path);
/// Deletes a file, a link or an empty folder, and tells whether it did.
bool Remove(const Path& path);

/// Every file below a folder, relative to it with forward slashes, sorted; none when the folder is missing.
std::vector<std::string> List(const Path& folder);
/// Whether a name from outside stays inside any folder it is joined to: not empty or absolute, no ".." and no NUL.
bool IsSafeRelativePath(std::string_view name);
/// The folder of the running program.
Path ExecutableFolder();

/// Deletes the temporary files that writers of processes which no longer run left below a folder, cut off before they
/// could rename them; those of running processes stay. Gives how many went.
int RemoveAbandonedTemporaries(const Path& folder);

/// Writes a file piece by piece under a temporary name. Without `Commit` it leaves nothing behind.
class AtomicWriter {
 public:
  explicit AtomicWriter(Path path);
  AtomicWriter(const AtomicWriter&) = delete;
  AtomicWriter& operator=(const AtomicWriter&) = delete;
  ~AtomicWriter();

  void Write(std::string_view bytes);
  /// Gives the file its final name.
  void Commit();
  /// Deletes what was written, and throws when that fails. The destructor does the same, silently.
  void Discard();

 private:
  Path target;
  Path temporary;
  std::FILE* file = nullptr;
};

}  // namespace Vell::Files
