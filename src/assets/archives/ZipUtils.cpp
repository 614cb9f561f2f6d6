/*
 * Offers packing and extracting to the scripts on top of ZipArchive. Each call checks its
 * arguments, works out the paths, does the work and runs the action last, so a call that throws
 * never runs it.
 */
#include "assets/archives/ZipUtils.h"

#include <algorithm>

#include "assets/archives/ZipArchive.h"
#include "engine/application/Settings.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;
namespace fs = std::filesystem;

namespace {

void UseForwardSlashes(std::string& path) { std::ranges::replace(path, '\\', '/'); }

void RequireFolder(const std::string& path) {
  if (!Files::FolderExists(path)) throw Error("指定的目录: {} 不存在!", path);
}

// ZipArchive::Write takes an empty password to mean no encryption. An empty setting must therefore
// throw, or a caller who asked for encryption would get a plain archive.
std::string Password(bool isEncrypt) {
  if (!isEncrypt) return {};
  std::string password = Settings::Get("zipPassword", "");
  if (password.empty()) throw Error("An archive cannot be encrypted while the setting zipPassword is empty");
  return password;
}

fs::path ArchivePath(const std::string& folder, const std::string& name) {
  return fmt::format("{}/{}.zip", folder, name);
}

// The error code keeps a missing file from throwing: an archive that is not there yet is simply
// not the same file.
bool IsSameFile(const fs::path& first, const fs::path& second) {
  std::error_code missing;
  return fs::equivalent(first, second, missing);
}

}  // namespace

void ZipUtils::ZipFile(std::string fileToZip, std::string zipedPath, std::string zipedFileName, const Action& action,
                       int compressionLevel, int blockSize, bool isEncrypt) {
  UseForwardSlashes(fileToZip);
  UseForwardSlashes(zipedPath);
  if (!Files::Exists(fileToZip)) throw Error("指定要压缩的文件: {} 不存在!", fileToZip);
  if (blockSize < 1) throw Error("The block size {} is below 1", blockSize);

  const ZipArchive::Member member{fs::path(fileToZip).filename(), fileToZip};
  if (zipedFileName.empty()) {
    // Cuts at the last dot: data.tar.gz is packed into data.tar.zip, and keeps its full name
    // inside.
    const size_t dot = member.name.rfind('.');
    if (dot == std::string::npos) throw Error("'{}' has no extension, so its archive needs a name", member.name);
    zipedFileName = member.name.substr(0, dot);
  }
  const fs::path archive = ArchivePath(zipedPath, zipedFileName);
  // Must come before Write, which would replace the very file it is to read.
  if (IsSameFile(archive, fileToZip)) throw Error("'{}' cannot be packed into itself", fileToZip);

  ZipArchive::Write(archive, {&member, 1}, compressionLevel, Password(isEncrypt));
  action();
}

void ZipUtils::ZipDirectory(const std::string& directoryToZip, const std::string& zipedPath, std::string zipedFileName,
                            const Action& action, bool isEncrypt) {
  RequireFolder(directoryToZip);
  // With one slash at its end, however it was written.
  const fs::path folder = (fs::absolute(directoryToZip) / "").lexically_normal();
  // The closing slash makes parent_path the folder itself: /x/pack/ gives /x/pack, and so the name
  // pack.
  if (zipedFileName.empty()) zipedFileName = folder.parent_path().filename();
  const fs::path archive = ArchivePath(zipedPath, zipedFileName);

  std::vector<ZipArchive::Member> members;
  for (const auto& entry : fs::recursive_directory_iterator(directoryToZip)) {
    // Only regular files become members, so an empty folder leaves no trace. An archive left in
    // the folder by an earlier call is skipped, since this call replaces it.
    if (!entry.is_regular_file() || IsSameFile(entry, archive)) continue;
    // Names are relative to the folder: for pack, the file pack/a/b.txt is stored as a/b.txt.
    members.push_back({entry.path().lexically_relative(directoryToZip), entry});
  }
  ZipArchive::Write(archive, members, defaultLevel, Password(isEncrypt));
  action();
}

void ZipUtils::UnZip(std::string zipFile, std::string targetDirectory, const Action& action, std::string password,
                     bool overWrite) {
  UseForwardSlashes(zipFile);
  UseForwardSlashes(targetDirectory);
  RequireFolder(targetDirectory);
  ZipArchive::Extract(zipFile, targetDirectory, {.password = std::move(password), .overwrite = overWrite});
  action();
}

// A function pointer carries no default arguments, so the header's defaults are repeated here for
// the last parameters of each function. Change both together.
void ZipUtils::Describe(TypeBuilder<ZipUtils>& type) {
  type.Static("ZipFile", &ZipFile, "", Value(), defaultLevel, defaultBlockSize, false)
      .Static("ZipDirectory", &ZipDirectory, "", Value(), false)
      .Static("UnZip", &UnZip, Value(), "", true);
}

}  // namespace Halcyra
