/*
 * Cuts names and paths into views of the caller's string, which must outlive them; only
 * `Extension` and `Resolve` make new strings.
 */
#include "engine/bundles/AssetPath.h"

#include <filesystem>

#include "engine/base/Strings.h"

namespace Vell::AssetPath {

constexpr size_t None = std::string_view::npos;

std::string_view File(std::string_view name) { return name.substr(0, name.find('#')); }

std::string_view Part(std::string_view name) {
  const size_t mark = name.find('#');
  return mark == None ? std::string_view() : name.substr(mark + 1);
}

std::string Extension(std::string_view path) { return Strings::ToLower(path.substr(WithoutExtension(path).size())); }

std::string_view WithoutExtension(std::string_view path) {
  // Looking for both marks at once finds the dot only when no slash follows it, so "ui.v2/icon"
  // stays whole.
  const size_t mark = path.find_last_of("./");
  return mark != None && path[mark] == '.' ? path.substr(0, mark) : path;
}

std::string_view FileName(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == None ? path : path.substr(slash + 1);
}

std::string_view Stem(std::string_view path) { return WithoutExtension(FileName(path)); }

std::string Resolve(std::string_view from, std::string_view reference) {
  if (reference.empty()) return std::string(from);
  // From "ui/menu.prefab", "../icon.png" gives "icon.png". A reference with a leading slash
  // replaces the folder in the join, and `relative_path` then takes the slash off.
  const std::filesystem::path joined = std::filesystem::path(from).parent_path() / reference;
  return joined.relative_path().lexically_normal().generic_string();
}

}  // namespace Vell::AssetPath
