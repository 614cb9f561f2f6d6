#include "core/packaged/StreamingAssets.h"

#include <map>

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

}  // namespace

std::string StreamingAssets::ReadAllText(const std::string& filePath) {
  if (!Files::IsSafeRelativePath(filePath)) throw Error("\"{}\" is no path inside the package", filePath);
  return Files::Read(Files::Path(Application::DataPath()) / filePath);
}

bool StreamingAssets::Existed(const std::string& filePath) {
  const Files::Path path = filePath;
  return GetFilesInDir(path.parent_path().string()).contains(path.filename().string());
}

const std::set<std::string>& StreamingAssets::GetFilesInDir(const std::string& dir) {
  const auto [listing, isNew] = Listings::Instance().folderLookup.try_emplace(dir);
  if (isNew && (dir.empty() || Files::IsSafeRelativePath(dir))) {
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(Files::Path(Application::DataPath()) / dir, missing)) {
      listing->second.insert(entry.path().filename().string());
    }
  }
  return listing->second;
}

void StreamingAssets::Describe(TypeBuilder<StreamingAssets>& type) {
  type.Static("ReadAllText", &ReadAllText).Static("Existed", &Existed);
}

}  // namespace Halcyra
