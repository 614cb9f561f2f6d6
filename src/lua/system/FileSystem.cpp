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

struct File {};
struct Directory {};
struct Path {};

std::string ReadText(Text path) {
  constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
  std::string text = Files::Read(path);
  if (text.starts_with(byteOrderMark)) text.erase(0, byteOrderMark.size());
  return text;
}

void WriteBytes(Text path, std::string_view bytes) { Files::Write(path, bytes); }

void CopyFile(Text from, Text to, bool overwrite) {
  if (!overwrite && fs::exists(to)) throw Error("{} already exists", to);
  Files::Write(to, Files::Read(from));
}

void Move(Text from, Text to) {
  if (fs::exists(to)) throw Error("{} already exists", to);
  fs::rename(from, to);
}

void DeleteFile(Text path) {
  if (Files::FolderExists(path)) throw Error("{} is a folder", path);
  fs::remove(path);
}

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

std::string Combine(Text first, Text second, Text third, Text fourth) {
  fs::path path = first;
  for (const std::string* part : {&second, &third, &fourth}) {
    if (!part->empty()) path /= *part;
  }
  return path.string();
}

void DescribeFile(TypeBuilder<File>& type) {
  type.ScriptName("System.IO.File")
      .Static("Exists", [](Text path) { return Files::Exists(path); })
      .Static("ReadAllBytes", [](Text path) { return Files::Read(path); })
      .Static("ReadAllText", &ReadText)
      .Static("ReadAllLines", [](Text path) { return Strings::Lines(ReadText(path)); })
      .Static("WriteAllBytes", &WriteBytes)
      .Static("WriteAllText", &WriteBytes)
      .Static("AppendAllText", [](Text path, std::string_view text) { Files::Append(path, text); })
      .Static("Copy", &CopyFile, false)
      .Static("Move", &Move)
      .Static("Delete", &DeleteFile);
}

void DescribeDirectory(TypeBuilder<Directory>& type) {
  type.ScriptName("System.IO.Directory")
      .Static("Exists", [](Text path) { return Files::FolderExists(path); })
      .Static("CreateDirectory", [](Text path) { Files::CreateFolders(path); })
      .Static("GetFiles", &ListFolder<false>, "*", false)
      .Static("GetDirectories", &ListFolder<true>, "*", false)
      .Static("Move", &Move)
      .Static("Delete", &DeleteFolder, false);
}

void DescribePath(TypeBuilder<Path>& type) {
  type.ScriptName("System.IO.Path")
      .Static("Combine", &Combine, "", "")
      .Static("GetDirectoryName", [](Text path) { return fs::path(path).parent_path().string(); })
      .Static("GetFileName", [](Text path) { return fs::path(path).filename().string(); })
      .Static("GetFileNameWithoutExtension", [](Text path) { return fs::path(path).stem().string(); })
      .Static("GetExtension", [](Text path) { return fs::path(path).extension().string(); })
      .Static("ChangeExtension",
              [](Text path, Text ending) { return fs::path(path).replace_extension(ending).string(); })
      .Static("GetFullPath", [](Text path) { return fs::absolute(path).lexically_normal().string(); });
}

}  // namespace

void RegisterFileSystem() {
  RegisterType(DescribeFile);
  RegisterType(DescribeDirectory);
  RegisterType(DescribePath);
}

}  // namespace Qelua
