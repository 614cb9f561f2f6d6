/*
 * Finds the file of a bundle by name and hash, first in the writable cache and then among the
 * packaged files, and loads the bundle from there. The packaged files are known from a list read
 * once at construction, so looking one up does not touch the disk. An empty path means that
 * nothing was found, and the load methods turn it into null.
 */
#include "assets/bundles/AssetBundleCache.h"

#include <algorithm>

#include "engine/application/Application.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr size_t hashDigits = 32;

// Without a valid hash the file has the bundle's bare name.
std::string FileName(const std::string& bundleName, Hash128 hash) {
  return hash.IsValid() ? bundleName + "-" + hash.ToString() : bundleName;
}

std::string Packaged(const std::string& relativePath) { return Application::DataPath() + "/" + relativePath; }

/// Whether the file is that name, a dash and a hash, and so no other bundle whose name merely starts alike.
bool IsVersionOf(std::string_view file, const std::string& name) {
  // For the name ui, the file must have 2 + 1 + 32 = 35 characters. The length rules out ui-common
  // followed by a dash and a hash, which also starts with ui and a dash.
  return file.size() == name.size() + 1 + hashDigits && file.starts_with(name + "-") &&
         FromHex(file.substr(name.size() + 1));
}

}  // namespace

AssetBundleCache::AssetBundleCache() {
  for (std::string& line : Strings::Split(Files::Read(Packaged("file_list.txt")), '\n'))
    streamingFiles.insert(std::move(line));
}

const std::string& AssetBundleCache::CachePath() {
  if (cachePath.empty()) {
    const std::string path = Application::PersistentDataPath() + "/AssetCache";
    Files::CreateFolders(path);
    // A client killed while it wrote a download leaves the part it had; nothing will ever finish or read it.
    Files::RemoveAbandonedTemporaries(path);
    // Set last, so that if a step above throws, the next call starts over.
    cachePath = path;
  }
  return cachePath;
}

// A name that could lead out of the cache folder gives an empty path, which callers treat as no
// file.
std::string AssetBundleCache::GetCachePath(const std::string& bundleName, Hash hash) {
  return Files::IsSafeRelativePath(bundleName) ? CachePath() + "/" + FileName(bundleName, hash) : "";
}

// A cached file wins over a packaged one. A refused name ends the search at once, before the
// packaged list is asked.
std::string AssetBundleCache::GetLocalPath(const std::string& bundleName, Hash hash) {
  const std::string cached = GetCachePath(bundleName, hash);
  if (cached.empty() || Files::Exists(cached)) return cached;
  const std::string packaged = "AssetBundle/" + FileName(bundleName, hash);
  return ExistedInStreaming(packaged) ? Packaged(packaged) : "";
}

// Prefers the exact version, then takes another version from the cache, then one from the package.
// Where the cache holds several, the choice follows the folder's listing order, which is
// unspecified.
std::string AssetBundleCache::GetLocalPathIgnoreHash(const std::string& bundleName, Hash hash) {
  const std::string exact = GetLocalPath(bundleName, hash);
  const Files::Path bare = GetCachePath(bundleName);
  if (!exact.empty() || bare.empty()) return exact;

  // A bundle's name may contain folders that the cache does not have yet. With the error code, a
  // missing folder yields an empty listing instead of an exception.
  std::error_code noFolder;
  for (const auto& entry : std::filesystem::directory_iterator(bare.parent_path(), noFolder)) {
    if (IsVersionOf(entry.path().native(), bare) && entry.is_regular_file()) return entry.path();
  }
  const auto listed = std::ranges::find_if(
      streamingFiles, [&](const std::string& line) { return IsVersionOf(line, "AssetBundle/" + bundleName); });
  return listed == streamingFiles.end() ? "" : Packaged(*listed);
}

bool AssetBundleCache::ExistedInStreaming(const std::string& filePath) const {
  return streamingFiles.contains(Strings::Replace(filePath, "\\", "/"));
}

// Returns the line as listed, relative to the packaged data, not a path that can be opened
// directly.
std::string AssetBundleCache::FindStreamingFileStartWith(const std::string& filePrefix) const {
  const std::string prefix = Strings::Replace(filePrefix, "\\", "/");
  const auto found =
      std::ranges::find_if(streamingFiles, [&](const std::string& line) { return line.starts_with(prefix); });
  return found == streamingFiles.end() ? "" : *found;
}

std::string AssetBundleCache::PathToLoad(const std::string& bundleName, Hash hash, bool ignoreHashCheck) {
  return ignoreHashCheck ? GetLocalPathIgnoreHash(bundleName, hash) : GetLocalPath(bundleName, hash);
}

Ref<AssetBundle> AssetBundleCache::LoadFromCacheSync(const std::string& bundleName, Hash hash, bool ignoreHashCheck) {
  const std::string path = PathToLoad(bundleName, hash, ignoreHashCheck);
  return path.empty() ? nullptr : AssetBundle::LoadFromFile(path);
}

std::shared_ptr<BundleRequest> AssetBundleCache::LoadFromCache(const std::string& bundleName, Hash hash,
                                                               bool ignoreHashCheck) {
  const std::string path = PathToLoad(bundleName, hash, ignoreHashCheck);
  return path.empty() ? nullptr : AssetBundle::LoadFromFileAsync(path);
}

// A version saved by SaveVersion takes precedence over the packaged one.
std::string AssetBundleCache::LoadVersion() {
  const std::optional<std::string> cached = Files::TryRead(CachePath() + "/version.txt");
  return cached ? *cached : Files::Read(Packaged("AssetBundle/version.txt"));
}

void AssetBundleCache::SaveVersion(const std::string& version) { Files::Write(CachePath() + "/version.txt", version); }

// The saved version lies in the same folder and goes too, so LoadVersion then falls back to the
// packaged one.
void AssetBundleCache::ClearCache() { std::filesystem::remove_all(CachePath()); }

// Removes only the cached file of this hash. A packaged copy stays, and GetLocalPath can still
// find it.
void AssetBundleCache::DeleteCache(const std::string& bundleName, Hash hash) {
  if (const std::string path = GetCachePath(bundleName, hash); Files::Exists(path)) Files::Remove(path);
}

}  // namespace Halcyra
