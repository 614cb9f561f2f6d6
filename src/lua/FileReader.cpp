/*
 * Resolves a script's name against the search folders in turn, so a file in an earlier folder
 * hides its namesake in a later one.
 */
#include "lua/FileReader.h"

#include <fmt/core.h>

#include "engine/base/Files.h"

namespace Qelua {

std::optional<std::string> FileReader::ReadFile(const std::string& fileName) {
  const std::optional<std::string> path = FindFile(fileName);
  return path ? Vell::Files::TryRead(*path) : std::nullopt;
}

std::optional<std::string> FileReader::FindFile(std::string_view fileName) const {
  // Both "a/b" and "a/b.lua" lead to a/b.lua.
  const std::string_view extension = fileName.ends_with(".lua") ? "" : ".lua";
  for (const std::string& folder : searchPaths) {
    std::string path = fmt::format("{}/{}{}", folder, fileName, extension);
    if (Vell::Files::Exists(path)) return path;
  }
  return std::nullopt;
}

}  // namespace Qelua
