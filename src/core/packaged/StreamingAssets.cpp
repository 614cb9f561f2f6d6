/*
 * Answers questions about packaged files by one of two routes: the gate's slots where they are
 * filled, plain file access under the data path where they are not. Reading goes straight to the
 * file, while `Existed` looks the name up in the listing that `GetFilesInDir` keeps for its
 * folder. Nothing here erases a listing, so a file added after the first question about its folder
 * is not noticed.
 */
#include "core/packaged/StreamingAssets.h"

#include <map>

#include "core/packaged/PackageGate.h"
#include "engine/application/Application.h"
#include "engine/base/Files.h"
#include "engine/base/Singleton.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

struct Listings : Singleton<Listings> {
  std::map<std::string, std::set<std::string>> folderLookup;
};

std::set<std::string> ListFolder(const std::string& dir) {
  std::set<std::string> names;
  if (!dir.empty() && !Files::IsSafeRelativePath(dir)) return names;
  if (const PackageGate& gate = PackageGate::Instance(); gate.list) {
    for (std::string& name : gate.list(dir)) names.insert(std::move(name));
    return names;
  }
  // The error code makes a missing folder an empty set instead of an exception, and the caller
  // keeps that empty set.
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(Files::Path(Application::DataPath()) / dir, missing)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

}  // namespace

std::string StreamingAssets::ReadAllText(const std::string& filePath) {
  if (!Files::IsSafeRelativePath(filePath)) throw Error("\"{}\" is no path inside the package", filePath);
  const PackageGate& gate = PackageGate::Instance();
  return gate.readAll ? gate.readAll(filePath) : Files::Read(Files::Path(Application::DataPath()) / filePath);
}

bool StreamingAssets::Existed(const std::string& filePath) {
  // "a/b.txt" is sought as "b.txt" in the listing of "a"; a bare "b.txt" has an empty parent,
  // which `ListFolder` accepts as the root.
  const Files::Path path = filePath;
  return GetFilesInDir(path.parent_path().string()).contains(path.filename().string());
}

const std::set<std::string>& StreamingAssets::GetFilesInDir(const std::string& dir) {
  auto& folderLookup = Listings::Instance().folderLookup;
  if (const auto known = folderLookup.find(dir); known != folderLookup.end()) return known->second;
  // A listing that fails is asked for again next time.
  return folderLookup.emplace(dir, ListFolder(dir)).first->second;
}

void StreamingAssets::Describe(TypeBuilder<StreamingAssets>& type) {
  type.Static("ReadAllText", &ReadAllText).Static("Existed", &Existed);
}

}  // namespace Halcyra
