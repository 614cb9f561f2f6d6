#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Testing {

/// A fresh folder that is removed, with all it holds, when this goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  /// The folder's path, or that of something in it.
  std::string Path(std::string_view relative = {}) const;

  /// Writes a file, making its folders, and returns its path.
  std::string Write(std::string_view relative, std::string_view bytes) const;

 private:
  std::filesystem::path root;
};

}  // namespace Testing
