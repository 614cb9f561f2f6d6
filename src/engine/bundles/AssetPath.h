#pragma once

#include <string>
#include <string_view>

/// How files and assets are named, in bundles and in references.
namespace Vell::AssetPath {

inline constexpr std::string_view BuiltInPrefix = "builtin:";
inline constexpr std::string_view OptionsExtension = ".import";
inline constexpr std::string_view SceneExtension = ".scene";
inline constexpr std::string_view TemplateExtension = ".prefab";
inline constexpr std::string_view DataExtension = ".asset";

/// The two halves of "file#part".
std::string_view File(std::string_view name);
std::string_view Part(std::string_view name);

/// The last extension with its dot, in lower case; empty when there is none.
std::string Extension(std::string_view path);
std::string_view WithoutExtension(std::string_view path);
std::string_view FileName(std::string_view path);
/// The file's name without its last extension.
std::string_view Stem(std::string_view path);

/// The path from the root of the file that a reference in another file names: beside that file, or, with a leading
/// slash, from the root. An empty reference names that file itself.
std::string Resolve(std::string_view from, std::string_view reference);

}  // namespace Vell::AssetPath
