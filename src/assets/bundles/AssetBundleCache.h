#pragma once

#include <string>

#include "engine/base/Digest.h"
#include "engine/base/OrderedMap.h"
#include "engine/bundles/AssetBundle.h"

namespace Halcyra {

/// Where bundle files lie on the device: in the cache folder, which comes first, or in the package.
/// A file is named after its bundle, with "-" and its hash unless that is zero. A name that would leave the folder has
/// no path at all.
class AssetBundleCache {
 public:
  using Hash = Vell::Hash128;

  /// Reads the package's file list; throws when there is none.
  AssetBundleCache();

  /// The cache folder, made when it is first asked for.
  const std::string& CachePath();
  /// Where a download goes; the file need not exist.
  std::string GetCachePath(const std::string& bundleName, Hash hash = {});
  /// The file to load, or the empty string.
  std::string GetLocalPath(const std::string& bundleName, Hash hash = {});
  /// The same, but any other version of the bundle will do.
  std::string GetLocalPathIgnoreHash(const std::string& bundleName, Hash hash);
  bool IsVersionCached(const std::string& bundleName, Hash hash) { return !GetLocalPath(bundleName, hash).empty(); }
  bool ExistedInStreaming(const std::string& filePath) const;
  /// The first line of the package's file list that starts so, or the empty string.
  std::string FindStreamingFileStartWith(const std::string& filePrefix) const;

  /// The bundle loaded within the call, or null when there is no file or it holds no bundle.
  Vell::Ref<Vell::AssetBundle> LoadFromCacheSync(const std::string& bundleName, Hash hash = {},
                                                 bool ignoreHashCheck = false);
  /// The load begun, or null when there is no file.
  std::shared_ptr<Vell::BundleRequest> LoadFromCache(const std::string& bundleName, Hash hash = {},
                                                     bool ignoreHashCheck = false);

  /// The cached version text, or else the packaged one.
  std::string LoadVersion();
  void SaveVersion(const std::string& version);

  void ClearCache();
  void DeleteCache(const std::string& bundleName, Hash hash = {});

 private:
  std::string PathToLoad(const std::string& bundleName, Hash hash, bool ignoreHashCheck);

  std::string cachePath;
  Vell::OrderedSet<std::string> streamingFiles;
};

}  // namespace Halcyra
