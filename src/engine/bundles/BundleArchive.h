#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Callback.h"

struct zip;

namespace Vell {

/// Call before any zip archive is opened on a thread other than the main one. The library fills its own tables on its
/// first open without a lock, and two threads that race there may be told that a writable archive is read-only.
void PrepareZipLibrary();

/// The most bytes that one entry of an archive may inflate to: the setting `archiveEntryLimit`.
uint64_t ArchiveEntryLimit();

/// Reads an archive's entry to its end, which checks its checksum, and hands its bytes on piece by piece. Throws,
/// naming `what`, when it is corrupt, when it declares more than `ArchiveEntryLimit`, or when it inflates to more
/// than it declares: a small archive may not stand for an endless one.
void ReadArchiveEntry(zip* archive, int64_t index, const std::string& what,
                      FunctionRef<void(std::string_view bytes)> take);

/// The zip archive behind a bundle. It is held in memory as it is on disk, so that it needs no open file and its hash
/// is that of the very bytes in use. One thread may use it at a time.
class BundleArchive {
 public:
  /// Bytes by path.
  using Contents = std::map<std::string, std::string>;

  /// The bytes of an archive; the same files always give the same bytes.
  static std::string Pack(const Contents& files);

  /// Throws when the bytes are no whole archive. The name is for messages.
  BundleArchive(std::string name, std::string bytes);
  BundleArchive(const BundleArchive&) = delete;
  BundleArchive& operator=(const BundleArchive&) = delete;
  ~BundleArchive();

  const std::string& Name() const { return name; }
  const std::string& Bytes() const { return bytes; }
  const std::vector<std::string>& Paths() const { return paths; }
  /// The bytes of one of `Paths`; throws when they are corrupt.
  std::string Read(const std::string& path) const;

 private:
  std::string name;
  std::string bytes;
  std::vector<std::string> paths;
  zip* archive = nullptr;
};

}  // namespace Vell
