/*
 * Writes and extracts archives through libzip. Writing queues each member as a source that is read
 * only when the archive is closed, so closing is where the real work and most disk errors occur.
 * Extracting walks the entries in order, checks where each would land, and streams its bytes
 * through a shared budget into an atomic writer. Both start from Open, whose handle discards
 * unfinished changes if anything throws.
 */
#include "assets/archives/ZipArchive.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <ctime>
#include <memory>

#include "engine/application/Settings.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/bundles/BundleArchive.h"

namespace Halcyra::ZipArchive {

using namespace Vell;
namespace fs = std::filesystem;

namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The deleter is zip_discard and not zip_close, so leaving a scope early drops pending changes
// instead of committing a partial archive.
Archive Open(const fs::path& path, int flags) {
  PrepareZipLibrary();
  int code = 0;
  Archive archive(zip_open(path.c_str(), flags, &code), &zip_discard);
  if (archive) return archive;
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // The text is copied because zip_error_fini may free the memory it points to.
  const std::string reason = zip_error_strerror(&error);
  zip_error_fini(&error);
  throw Error("Cannot open the archive '{}': {}", path.string(), reason);
}

/// A file's bytes under another modification time. The traditional cipher takes its check byte from the time that
/// the source states, and readers compare that byte with the time stored in the entry, so both must be the same.
struct DatedFile {
  // Owned by this state once the wrapping source exists, and freed by its ZIP_SOURCE_FREE command.
  zip_source_t* file;
  std::time_t time;
};

// Passes each command on to the wrapped file source and changes only the answer to
// ZIP_SOURCE_STAT. A result of -1 reports failure to the library.
zip_int64_t ServeDatedFile(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
  auto* dated = static_cast<DatedFile*>(state);
  switch (command) {
    case ZIP_SOURCE_OPEN:
      return zip_source_open(dated->file);
    case ZIP_SOURCE_READ:
      return zip_source_read(dated->file, data, length);
    case ZIP_SOURCE_CLOSE:
      return zip_source_close(dated->file);
    case ZIP_SOURCE_STAT: {
      auto* stat = static_cast<zip_stat_t*>(data);
      if (length < sizeof(zip_stat_t) || zip_source_stat(dated->file, stat) < 0) return -1;
      // The wrapped source fills in the whole record first, size included; only then is the time
      // replaced. The valid bit tells the library that the time may be used.
      stat->mtime = dated->time;
      stat->valid |= ZIP_STAT_MTIME;
      return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
      return zip_error_to_data(zip_source_error(dated->file), data, length);
    case ZIP_SOURCE_FREE:
      zip_source_free(dated->file);
      delete dated;  // NOLINT(cppcoreguidelines-owning-memory): the library hands the state back only here.
      return 0;
    case ZIP_SOURCE_SUPPORTS:
      // Seeking is not in the list, so the library treats this as a source to be read from start
      // to end. The -1 ends the argument list.
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                            ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
      return -1;
  }
}

/// The member's file, dated now: the time of writing, whatever the file's own.
zip_source_t* DatedNow(zip_t* archive, const Member& member) {
  zip_source_t* file = zip_source_file(archive, member.source.c_str(), 0, -1);
  if (!file) return nullptr;
  // The pointer keeps the state until the new source has accepted it. If that fails, the state is
  // freed here, but the file source must be freed by hand.
  auto state = std::make_unique<DatedFile>(DatedFile{file, std::time(nullptr)});
  zip_source_t* dated = zip_source_function(archive, &ServeDatedFile, state.get());
  if (!dated) {
    zip_source_free(file);
    return nullptr;
  }
  static_cast<void>(state.release());  // The source frees it.
  return dated;
}

// Returns false on failure and leaves the reason in the archive handle, where Write reads it.
bool Add(zip_t* archive, const Member& member, int level, const std::string& password) {
  zip_source_t* source = DatedNow(archive, member);
  const zip_int64_t index = source ? zip_file_add(archive, member.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0) {
    // A successful zip_file_add takes the source over, so it may be freed only on failure. Freeing
    // null does nothing, which covers a DatedNow that failed.
    zip_source_free(source);
    return false;
  }
  return zip_set_file_compression(archive, index, level == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE, level) == 0 &&
         (password.empty() || zip_file_set_encryption(archive, index, ZIP_EM_TRAD_PKWARE, password.c_str()) == 0);
}

bool IsLink(zip_t* archive, zip_int64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
  // Unix archivers keep the file mode in the upper 16 bits. Attributes of 0xA1FF0000 give the mode
  // 0xA1FF, octal 120777, which is a link.
  return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

/// Whether a link that is already on disk leads the path out of the root.
bool Escapes(const fs::path& root, const fs::path& folder) {
  // The folder may not exist yet: weakly_canonical resolves the part that does and appends the
  // rest. The comparison then goes by path component, so with the root /data/ab, the folder
  // /data/abc counts as outside although its text starts alike.
  const fs::path real = fs::weakly_canonical(folder);
  return std::ranges::mismatch(root, real).in1 != root.end();
}

/// Counts what one extraction writes, against the setting `archiveTotalLimit`.
class Budget {
 public:
  // A negative setting counts as 0, which refuses the first byte. Without the setting the limit is
  // 1,073,741,824 bytes.
  explicit Budget(std::string archive)
      : archive(std::move(archive)),
        limit(static_cast<uint64_t>(std::max<int64_t>(0, Settings::Get<int64_t>("archiveTotalLimit", defaultTotal)))) {}

  // Reaching the limit exactly is allowed; one byte more throws.
  void Spend(size_t bytes) {
    spent += bytes;
    if (spent <= limit) return;
    Log::Error("Extracting '{}' is refused: it holds more than the {} bytes allowed", archive, limit);
    throw Error("Extracting '{}' is refused: it holds more than the {} bytes allowed", archive, limit);
  }

 private:
  static constexpr int64_t defaultTotal = int64_t{1} << 30;

  std::string archive;
  uint64_t limit;
  uint64_t spent = 0;
};

// Spends before it writes, so a block that breaks the limit never reaches the file. The target
// takes its new content only at Commit.
void CopyOut(zip_t* archive, zip_int64_t index, const std::string& name, const fs::path& target, Budget& budget) {
  // A cut file is discarded when anything throws.
  Files::AtomicWriter file(target);
  ReadArchiveEntry(archive, index, fmt::format("The entry '{}'", name), [&](std::string_view bytes) {
    budget.Spend(bytes.size());
    file.Write(bytes);
  });
  file.Commit();
}

}  // namespace

void Write(const fs::path& path, std::span<const Member> members, int level, const std::string& password) {
  if (level < 0 || level > 9) throw Error("The compression level {} is not from 0 to 9", level);
  // The library writes no archive without members. One is just its closing record.
  if (members.empty()) return Files::Write(path, std::string("PK\5\6") + std::string(18, '\0'));

  Archive archive = Open(path, ZIP_CREATE | ZIP_TRUNCATE);
  const auto add = [&](const Member& member) { return Add(archive.get(), member, level, password); };
  // all_of stops at the first member that cannot be added. A failed zip_close leaves the handle
  // valid, so its error can still be read and the deleter can still discard it.
  if (!std::ranges::all_of(members, add) || zip_close(archive.get()) != 0) {
    throw Error("Cannot write the archive '{}': {}", path.string(), zip_strerror(archive.get()));
  }
  static_cast<void>(archive.release());  // Closing has freed it.
}

// One budget covers all entries of the call. When an entry is refused, those extracted before it
// stay in the folder.
void Extract(const fs::path& path, const fs::path& folder, const ExtractOptions& options) {
  const Archive archive = Open(path, ZIP_RDONLY);
  if (!options.password.empty()) zip_set_default_password(archive.get(), options.password.c_str());
  // Escapes compares against resolved paths, so the root must be resolved as well. This throws
  // when the folder does not exist.
  const fs::path root = fs::canonical(folder);
  Budget budget(path.string());

  for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
    const char* listed = zip_get_name(archive.get(), index, 0);
    if (!listed) throw Error("Cannot read the archive '{}': {}", path.string(), zip_strerror(archive.get()));
    const std::string name = listed;
    const std::string relative = options.rename ? options.rename(name) : name;
    if (relative.empty()) continue;

    const fs::path target = root / relative;
    // The checks use the path after renaming and run before anything is created for the entry,
    // even where an existing file would then be kept.
    if (!Files::IsSafeRelativePath(relative) || IsLink(archive.get(), index) || Escapes(root, target.parent_path())) {
      throw Error("The entry '{}' is refused: it is a link, or leads out of the target folder", name);
    }
    if (relative.ends_with('/')) {
      Files::CreateFolders(target);
    } else if (options.overwrite || !Files::Exists(target)) {
      CopyOut(archive.get(), index, name, target, budget);
    }
  }
}

}  // namespace Halcyra::ZipArchive
