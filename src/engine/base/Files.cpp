/*
 * Reads, writes, lists and deletes whole files through stdio and std::filesystem. Queries turn a
 * failure into false, nothing or 0, while Read, Write, Append, CreateFolders and List throw
 * through Fail. Write runs an AtomicWriter, which fills a temporary beside the target, closes it
 * and renames it over the target. RemoveAbandonedTemporaries parses the names that AtomicWriter's
 * constructor makes, so the two must agree on their form.
 */
#include "engine/base/Files.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <memory>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Vell::Files {
namespace {

namespace fs = std::filesystem;

struct Closer {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, Closer>;

// The default argument is evaluated at the call, so errno is taken before formatting can change
// it. Callers that hold an error_code pass it instead.
[[noreturn]] void Fail(std::string_view action, const Path& path,
                       std::error_code reason = {errno, std::generic_category()}) {
  throw Error("Cannot {} '{}': {}", action, path.string(), reason.message());
}

// True means only that stdio took the bytes; they may still sit in its buffer, so Append flushes
// and Commit checks fclose.
bool Put(std::FILE* file, std::string_view bytes) {
  return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

}  // namespace

bool Exists(const Path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool FolderExists(const Path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

std::optional<uint64_t> Size(const Path& path) {
  std::error_code failure;
  const uint64_t size = fs::file_size(path, failure);
  return failure ? std::nullopt : std::optional(size);
}

int64_t LastWriteTime(const Path& path) {
  std::error_code failure;
  if (!fs::is_regular_file(path, failure)) return 0;
  const fs::file_time_type time = fs::last_write_time(path, failure);
  return failure ? 0 : static_cast<int64_t>(time.time_since_epoch().count());
}

std::string Read(const Path& path) {
  std::optional<std::string> bytes = TryRead(path);
  if (!bytes) Fail("read", path);
  return std::move(*bytes);
}

std::optional<std::string> TryRead(const Path& path) {
  const OpenFile file(std::fopen(path.c_str(), "rbe"));
  if (!file) return std::nullopt;
  std::string bytes;
  bytes.reserve(Size(path).value_or(0));
  // The size is only a hint: the files of /proc say that they are empty.
  std::array<char, 65536> chunk;
  while (const size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get())) bytes.append(chunk.data(), count);
  // fread gives 0 both at the end and on a failure; only ferror tells them apart, and a partly
  // read file is dropped, not returned.
  if (std::ferror(file.get()) != 0) return std::nullopt;
  return bytes;
}

void Write(const Path& path, std::string_view bytes) {
  AtomicWriter writer(path);
  writer.Write(bytes);
  writer.Commit();
}

void Append(const Path& path, std::string_view bytes) {
  CreateFolders(path.parent_path());
  const OpenFile file(std::fopen(path.c_str(), "abe"));
  if (!file || !Put(file.get(), bytes) || std::fflush(file.get()) != 0) Fail("write", path);
}

void CreateFolders(const Path& path) {
  std::error_code failure;
  if (!path.empty()) fs::create_directories(path, failure);
  if (failure) Fail("create the folder", path, failure);
}

bool Remove(const Path& path) {
  std::error_code ignored;
  return fs::remove(path, ignored);
}

std::vector<std::string> List(const Path& folder) {
  std::vector<std::string> names;
  if (!FolderExists(folder)) return names;
  std::error_code failure;
  for (fs::recursive_directory_iterator entry(folder, failure), end; !failure && entry != end;
       entry.increment(failure)) {
    if (Exists(entry->path())) names.push_back(entry->path().lexically_relative(folder).generic_string());
  }
  // A failure ends the loop early; throwing here keeps a partial list from passing for a whole
  // one.
  if (failure) Fail("list", folder, failure);
  std::ranges::sort(names);
  return names;
}

bool IsSafeRelativePath(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  const bool hasDrive = name.size() > 1 && name[1] == ':';
  if (hasDrive || name.find('\0') != std::string_view::npos) return false;
  // Whole parts are compared: "a/../b" is refused, "a..b" is not.
  return std::ranges::count(Strings::SplitAny(name, "/\\"), std::string_view("..")) == 0;
}

Path ExecutableFolder() {
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

int RemoveAbandonedTemporaries(const Path& folder) {
  int removed = 0;
  std::error_code failure;
  for (const auto& entry : fs::recursive_directory_iterator(folder, failure)) {
    // The name that AtomicWriter gives: a dot, the writer's process id, a dash, a serial number and ".tmp".
    const std::string name = entry.path().filename().string();
    int writer = 0;
    unsigned serial = 0;
    int length = 0;
    // %n stores how many characters matched and is not counted in the 2. ".12-3.tmp" gives 9, its
    // full size; ".12-3.tmpx" also gives 9 but has 10, and ".12-3.bak" leaves 0.
    const bool named = std::sscanf(name.c_str(), ".%d-%u.tmp%n", &writer, &serial, &length) == 2;
    if (!named || std::cmp_not_equal(length, name.size()) || !entry.is_regular_file()) continue;
    // Signal 0 sends nothing and only probes the process. Only ESRCH proves that it is gone;
    // another error, such as EPERM, keeps the file. Ids of 0 or less would address process groups.
    if (writer <= 0 || writer == getpid() || kill(writer, 0) == 0 || errno != ESRCH) continue;
    removed += Remove(entry.path()) ? 1 : 0;
  }
  return removed;
}

AtomicWriter::AtomicWriter(Path path) : target(std::move(path)) {
  static std::atomic<unsigned> serial = 0;
  CreateFolders(target.parent_path());
  // The temporary shares the target's folder because rename cannot cross file systems. Process id
  // and serial keep concurrent writers apart: process 12's first is ".12-0.tmp".
  temporary = target.parent_path() / fmt::format(".{}-{}.tmp", getpid(), serial++);
  file = std::fopen(temporary.c_str(), "wbe");
  if (file == nullptr) Fail("write", target);
}

AtomicWriter::~AtomicWriter() {
  if (file != nullptr) std::fclose(file);
  if (!temporary.empty()) Remove(temporary);
}

void AtomicWriter::Write(std::string_view bytes) {
  if (file == nullptr) throw Error("'{}' is already closed", target.string());
  if (!Put(file, bytes)) Fail("write", target);
}

void AtomicWriter::Discard() {
  if (file != nullptr) std::fclose(std::exchange(file, nullptr));
  if (temporary.empty()) return;
  std::error_code failure;
  fs::remove(temporary, failure);
  if (failure) Fail("delete", temporary, failure);
  temporary.clear();
}

void AtomicWriter::Commit() {
  if (file == nullptr) throw Error("'{}' is already closed", target.string());
  // ferror must be read before fclose ends the stream. The exchange empties file first, so a throw
  // does not make the destructor close it twice.
  const bool intact = std::ferror(file) == 0;
  if (std::fclose(std::exchange(file, nullptr)) != 0 || !intact) Fail("write", target);
  if (std::rename(temporary.c_str(), target.c_str()) != 0) Fail("write", target);
  temporary.clear();
}

}  // namespace Vell::Files
