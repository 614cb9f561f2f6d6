#include <fnmatch.h>

#include <algorithm>
#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "lua/Register.h"

namespace Qelua {
namespace {

using namespace Vell;
namespace fs = std::filesystem;
using Text = const std::string&;

/// Reads and writes whole files by their paths.
struct File {};
/// Makes, lists, moves and deletes folders.
struct Directory {};
/// Takes paths apart and puts them together, without touching the disk.
struct Path {};

/// The file's text, without a leading UTF-8 byte order mark.
std::string ReadText(Text path) {
  constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
  std::string text = Files::Read(path);
  if (text.starts_with(byteOrderMark)) text.erase(0, byteOrderMark.size());
  return text;
}

/// Writes the file anew with those bytes, making it when it is missing.
void WriteBytes(Text path, std::string_view bytes) { Files::Write(path, bytes); }

/// Copies a file; an existing one at the destination is an error unless `overwrite` is given.
void CopyFile(Text from, Text to, bool overwrite) {
  if (!overwrite && fs::exists(to)) throw Error("{} already exists", to);
  Files::Write(to, Files::Read(from));
}

/// Moves or renames a file or a folder; an existing one at the destination is an error.
void Move(Text from, Text to) {
  if (fs::exists(to)) throw Error("{} already exists", to);
  fs::rename(from, to);
}

/// Deletes a file; a missing one is no error, a folder is.
void DeleteFile(Text path) {
  if (Files::FolderExists(path)) throw Error("{} is a folder", path);
  fs::remove(path);
}

/// Deletes a folder, which must be empty unless `recursive` is given.
void DeleteFolder(Text path, bool recursive) {
  if (!Files::FolderExists(path)) throw Error("There is no folder {}", path);
  if (recursive) {
    fs::remove_all(path);
  } else {
    fs::remove(path);
  }
}

/// The sorted paths of the files, or of the folders, whose names match a pattern with "*" and "?".
template <bool Folders>
std::vector<std::string> ListFolder(Text folder, Text pattern, bool recursive) {
  std::vector<std::string> found;
  for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
    if (!recursive) entry.disable_recursion_pending();
    if (entry->is_directory() == Folders && fnmatch(pattern.c_str(), entry->path().filename().c_str(), 0) == 0) {
      found.push_back(entry->path().string());
    }
  }
  std::ranges::sort(found);
  return found;
}

/// The parts joined by "/", leaving out empty ones; an absolute part starts afresh.
std::string Combine(Text first, Text second, Text third, Text fourth) {
  fs::path path = first;
  for (const std::string* part : {&second, &third, &fourth}) {
    if (!part->empty()) path /= *part;
  }
  return path.string();
}

void DescribeFile(TypeBuilder<File>& type) {
  type.ScriptName("System.IO.File")
      // Whether there is a file or folder at the path.
      .Static("Exists", [](Text path) { return Files::Exists(path); })
      // The file's bytes, as a string.
      .Static("ReadAllBytes", [](Text path) { return Files::Read(path); })
      .Static("ReadAllText", &ReadText)
      // The file's lines, without their line ends.
      .Static("ReadAllLines", [](Text path) { return Strings::Lines(ReadText(path)); })
      .Static("WriteAllBytes", &WriteBytes)
      .Static("WriteAllText", &WriteBytes)
      // Adds the text at the end of the file, making it when it is missing.
      .Static("AppendAllText", [](Text path, std::string_view text) { Files::Append(path, text); })
      .Static("Copy", &CopyFile, false)
      .Static("Move", &Move)
      .Static("Delete", &DeleteFile);
}

void DescribeDirectory(TypeBuilder<Directory>& type) {
  type.ScriptName("System.IO.Directory")
      // Whether there is a folder at the path.
      .Static("Exists", [](Text path) { return Files::FolderExists(path); })
      // Makes the folder and any missing folders above it.
      .Static("CreateDirectory", [](Text path) { Files::CreateFolders(path); })
      .Static("GetFiles", &ListFolder<false>, "*", false)
      .Static("GetDirectories", &ListFolder<true>, "*", false)
      .Static("Move", &Move)
      .Static("Delete", &DeleteFolder, false);
}

void DescribePath(TypeBuilder<Path>& type) {
  type.ScriptName("System.IO.Path")
      .Static("Combine", &Combine, "", "")
      // The path without its last part.
      .Static("GetDirectoryName", [](Text path) { return fs::path(path).parent_path().string(); })
      // The last part of the path.
      .Static("GetFileName", [](Text path) { return fs::path(path).filename().string(); })
      // The last part of the path without its extension.
      .Static("GetFileNameWithoutExtension", [](Text path) { return fs::path(path).stem().string(); })
      // The extension of the last part, with its dot; empty when it has none.
      .Static("GetExtension", [](Text path) { return fs::path(path).extension().string(); })
      // The path with another extension, which may be given with or without its dot.
      .Static("ChangeExtension",
              [](Text path, Text ending) { return fs::path(path).replace_extension(ending).string(); })
      // The absolute path, without "." and ".." parts.
      .Static("GetFullPath", [](Text path) { return fs::absolute(path).lexically_normal().string(); });
}

}  // namespace

void RegisterFileSystem() {
  RegisterType(DescribeFile);
  RegisterType(DescribeDirectory);
  RegisterType(DescribePath);
}

}  // namespace Qelua
