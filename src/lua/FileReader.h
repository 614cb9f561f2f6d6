#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Qelua {

/// Turns a script's name into its bytes, for `require`, `dofile` and `loadfile`. This plain one reads loose files.
class FileReader {
 public:
  virtual ~FileReader() = default;

  /// Nothing when there is no such script. The name has "/" between folders, and ".lua" at its end or not.
  virtual std::optional<std::string> ReadFile(const std::string& fileName);

  /// Adds a folder after those already searched.
  void AddSearchPath(std::string folder) { searchPaths.push_back(std::move(folder)); }
  /// The path of the first loose file of that name.
  std::optional<std::string> FindFile(std::string_view fileName) const;

 private:
  std::vector<std::string> searchPaths;
};

}  // namespace Qelua
