#pragma once

#include <span>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Files.h"

/// Writes and extracts zip archives in constant memory. Every failure is thrown, and leaves no cut file.
namespace Halcyra::ZipArchive {

/// A file on disk, and its name in an archive.
struct Member {
  std::string name;
  Vell::Files::Path source;
};

/// Makes or replaces an archive. The level runs from 0, stored, to 9; a password selects the traditional cipher.
void Write(const Vell::Files::Path& archive, std::span<const Member> members, int level, const std::string& password);

struct ExtractOptions {
  std::string password = {};
  bool overwrite = true;
  /// Gives an entry's path below the folder in place of its name; an empty one skips the entry.
  Vell::Callback<std::string(const std::string&)> rename = {};
};

/// Stops at an entry that is a link, or that would land outside the folder.
void Extract(const Vell::Files::Path& archive, const Vell::Files::Path& folder, const ExtractOptions& options);

}  // namespace Halcyra::ZipArchive
