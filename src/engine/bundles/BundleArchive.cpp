#include "engine/bundles/BundleArchive.h"

#include <zip.h>

#include <array>

#include "engine/base/Error.h"
#include "engine/base/ScopeExit.h"

namespace Vell {
namespace {

/// 1 January 1980, the first day that a zip archive can record.
constexpr zip_uint16_t FixedDate = 1 << 5 | 1;
constexpr zip_uint32_t CompressionLevel = 6;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

Source MemorySource(std::string_view bytes) {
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
  zip_source_keep(source.get());
  return archive;
}

void AddFile(zip_t* archive, const std::string& path, const std::string& bytes) {
  Source source = MemorySource(bytes);
  const zip_int64_t index = zip_file_add(archive, path.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
  if (index < 0) throw Error("Cannot pack '{}': {}", path, zip_strerror(archive));
  std::ignore = source.release();  // The archive owns it now.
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

  const Source output = MemorySource({});
  zip_t* archive = Open(output, ZIP_TRUNCATE, "memory");
  ScopeExit discard([&] { zip_discard(archive); });
  for (const auto& [path, bytes] : files) AddFile(archive, path, bytes);
  if (zip_close(archive) != 0) throw Error("Cannot pack a bundle: {}", zip_strerror(archive));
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
    if (path && *path && !std::string_view(path).ends_with('/')) paths.emplace_back(path);
  }
}

BundleArchive::~BundleArchive() { zip_discard(archive); }

std::string BundleArchive::Read(const std::string& path) const {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(archive, path.c_str(), 0), zip_fclose);
  // The stated size is not trusted, and reading to the very end is what checks the checksum.
  std::string content;
  const auto read = [&](char* buffer, size_t size) { return zip_fread(file.get(), buffer, size); };
  if (file && ReadToEnd(content, read)) return content;
  throw Error("'{}' in the bundle '{}' is corrupt: {}", path, name,
              file ? zip_file_strerror(file.get()) : zip_strerror(archive));
}

}  // namespace Vell
