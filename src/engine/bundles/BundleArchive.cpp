/*
 * Packs files into a zip archive and reads them back, wholly in memory, through libzip. `Pack`
 * writes an archive into a buffer; the constructor opens one for reading and lists its files, and
 * `Read` inflates one of them through `ReadArchiveEntry`, which enforces the size limits. The open
 * archive reads from the `bytes` member for as long as it lives, so those bytes must not change or
 * move.
 */
#include "engine/bundles/BundleArchive.h"

#include <zip.h>

#include <algorithm>
#include <array>

#include "engine/application/Settings.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"

namespace Vell {
namespace {

/// 1 January 1980, the first day that a zip archive can record.
constexpr zip_uint16_t FixedDate = 1 << 5 | 1;
constexpr zip_uint32_t CompressionLevel = 6;
constexpr int64_t DefaultEntryLimit = int64_t{256} << 20;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

Source MemorySource(std::string_view bytes) {
  // The first 0 means that the library does not free the bytes. It does not copy them either, so
  // they must outlive the source and whatever archive reads it.
  return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

/// The archive takes its own share of the source.
zip_t* Open(const Source& source, int flags, std::string_view name) {
  PrepareZipLibrary();
  zip_error_t failure;
  zip_error_init(&failure);
  const ScopeExit release([&] { zip_error_fini(&failure); });
  zip_t* archive = zip_open_from_source(source.get(), flags, &failure);
  if (!archive) throw Error("'{}' is not a bundle: {}", name, zip_error_strerror(&failure));
  // A successful open takes over one reference and the caller's `Source` frees another, hence the
  // second. After a failed open the caller still has the only one.
  zip_source_keep(source.get());
  return archive;
}

void AddFile(zip_t* archive, const std::string& path, const std::string& bytes) {
  Source source = MemorySource(bytes);
  const zip_int64_t index = zip_file_add(archive, path.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
  if (index < 0) throw Error("Cannot pack '{}': {}", path, zip_strerror(archive));
  std::ignore = source.release();  // The archive owns it now.
  // Without a set date the library would stamp the current time, and the same files would give
  // other bytes at another time.
  zip_file_set_dostime(archive, index, 0, FixedDate, 0);
  zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, CompressionLevel);
}

/// Collects what `read(buffer, size)` gives until it ends; false when it fails.
template <class Reader>
bool ReadToEnd(std::string& bytes, Reader read) {
  std::array<char, 32768> chunk;
  zip_int64_t count = 0;
  while ((count = read(chunk.data(), chunk.size())) > 0) bytes.append(chunk.data(), count);
  return count == 0;
}

}  // namespace

uint64_t ArchiveEntryLimit() {
  // Clamped before the cast, since -1 would otherwise turn into the largest possible limit. A
  // limit of 0 lets only empty entries through.
  return static_cast<uint64_t>(std::max<int64_t>(0, Settings::Get<int64_t>("archiveEntryLimit", DefaultEntryLimit)));
}

void ReadArchiveEntry(zip* archive, int64_t index, const std::string& what,
                      FunctionRef<void(std::string_view bytes)> take) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
    throw Error("{} is corrupt: {}", what, zip_strerror(archive));
  }
  const uint64_t limit = ArchiveEntryLimit();
  const auto refuse = [&](std::string_view why) {
    Log::Error("{} is refused: {}", what, why);
    throw Error("{} is refused: {}", what, why);
  };
  if (stat.size > limit) refuse(fmt::format("it says it holds {} bytes, more than the {} allowed", stat.size, limit));

  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), zip_fclose);
  if (!file) throw Error("{} is corrupt: {}", what, zip_strerror(archive));
  std::array<char, 32768> chunk;
  uint64_t total = 0;
  zip_int64_t count = 0;
  while ((count = zip_fread(file.get(), chunk.data(), chunk.size())) > 0) {
    total += static_cast<uint64_t>(count);
    // Checked before the piece is handed on: an entry that declares 100 bytes is refused once a
    // piece brings the total to 101 or more, and `take` does not see that piece.
    if (total > stat.size) refuse(fmt::format("it inflates to more than the {} bytes it says it holds", stat.size));
    take({chunk.data(), static_cast<size_t>(count)});
  }
  // Earlier pieces have been handed on by now, so a caller has to drop them when this throws.
  if (count < 0) throw Error("{} is corrupt: {}", what, zip_file_strerror(file.get()));
}

void PrepareZipLibrary() {
  // A static's initialisation runs once, and other threads wait for it.
  static const bool prepared = [] {
    zip_source_t* empty = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    if (zip_t* archive = zip_open_from_source(empty, ZIP_RDONLY, nullptr)) {
      zip_discard(archive);
    } else {
      zip_source_free(empty);
    }
    return true;
  }();
  std::ignore = prepared;
}

std::string BundleArchive::Pack(const Contents& files) {
  // The library writes nothing at all for no files; an archive without any is just its end record.
  if (files.empty()) return std::string("PK\5\6").append(18, '\0');

  // Closing the archive writes it into this source, and the share kept here lets it be read
  // afterwards.
  const Source output = MemorySource({});
  zip_t* archive = Open(output, ZIP_TRUNCATE, "memory");
  ScopeExit discard([&] { zip_discard(archive); });
  for (const auto& [path, bytes] : files) AddFile(archive, path, bytes);
  if (zip_close(archive) != 0) throw Error("Cannot pack a bundle: {}", zip_strerror(archive));
  // A successful close has freed the archive. After a failed one it still exists, for the message
  // and for `discard`.
  discard.Dismiss();

  std::string packed;
  const auto read = [&](char* buffer, size_t size) { return zip_source_read(output.get(), buffer, size); };
  if (zip_source_open(output.get()) != 0 || !ReadToEnd(packed, read)) throw Error("Cannot pack a bundle");
  return packed;
}

BundleArchive::BundleArchive(std::string archiveName, std::string archiveBytes)
    : name(std::move(archiveName)), bytes(std::move(archiveBytes)) {
  if (bytes.empty()) throw Error("'{}' is not a bundle: it is empty", name);
  archive = Open(MemorySource(bytes), ZIP_RDONLY, name);
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
    const char* path = zip_get_name(archive, index, 0);
    // Names that end in a slash are folders.
    if (path && *path && !std::string_view(path).ends_with('/')) paths.emplace_back(path);
  }
}

BundleArchive::~BundleArchive() { zip_discard(archive); }

std::string BundleArchive::Read(const std::string& path) const {
  // The match is exact, case included, so the path must be spelt as in `Paths`.
  const zip_int64_t index = zip_name_locate(archive, path.c_str(), 0);
  if (index < 0) throw Error("'{}' in the bundle '{}' is corrupt: {}", path, name, zip_strerror(archive));
  std::string content;
  ReadArchiveEntry(archive, index, fmt::format("'{}' in the bundle '{}'", path, name),
                   [&](std::string_view bytes) { content += bytes; });
  return content;
}

}  // namespace Vell
