/*
 * Makes a uniquely named folder under the system's temporary directory, fills it on request and
 * deletes the tree on destruction.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace Testing {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "halcyra-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
  root = pattern;
}

TempFolder::~TempFolder() {
  // With an error code `remove_all` reports a failure instead of throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}

// Joining an empty path would append a trailing separator.
std::string TempFolder::Path(std::string_view relative) const { return relative.empty() ? root : root / relative; }

std::string TempFolder::Write(std::string_view relative, std::string_view bytes) const {
  const std::filesystem::path path = root / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

}  // namespace Testing
