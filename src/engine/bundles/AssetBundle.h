#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Digest.h"
#include "engine/object/Object.h"
#include "engine/tasks/AsyncOperation.h"

namespace Vell {

class AssetBundle;
class AssetStore;
class BundleArchive;

/// The asynchronous load of a bundle.
class BundleRequest final : public AsyncOperation {
 public:
  static void Describe(TypeBuilder<BundleRequest>& type);

  /// Empty until it is done, and when the file is no bundle; `Error` then says why.
  const Ref<AssetBundle>& Bundle() const { return bundle; }

 private:
  friend class AssetBundle;
  Ref<AssetBundle> bundle;
};

/// The asynchronous load of an asset.
class AssetRequest final : public AsyncOperation {
 public:
  static void Describe(TypeBuilder<AssetRequest>& type);

  /// Empty until it is done, and when there is no such asset; `Error` then says why.
  const Ref<Object>& Asset() const { return asset; }

 private:
  friend class AssetBundle;
  Ref<Object> asset;
};

/// A loaded archive of asset files. While it is loaded, its scenes can be loaded by name and other bundles' files can
/// refer to its assets. An asset's name is its path or any end of it, in any case, with or without the extension,
/// and with "#part" for one of several assets in a file.
class AssetBundle final : public Object {
 public:
  static void Describe(TypeBuilder<AssetBundle>& type);

  /// Empty, with a logged error, when the file is missing or no bundle.
  static Ref<AssetBundle> LoadFromFile(const std::string& path);
  /// A bundle from the bytes of a bundle file, read from the network or elsewhere. Empty, with a logged error, when
  /// they are no bundle.
  static Ref<AssetBundle> LoadFromMemory(std::string bytes);
  /// Reads the file on another thread, and finishes at the start of a later frame: of the next, in a headless run.
  static std::shared_ptr<BundleRequest> LoadFromFileAsync(const std::string& path);
  /// The loaded bundles, oldest first.
  static std::vector<Ref<AssetBundle>> All();
  /// Unloads every loaded bundle, and with `destroyAssets` everything that was loaded from them.
  static void UnloadAll(bool destroyAssets);
  /// Whether a loaded bundle, or the resources, made the asset: such an asset is shared, and only its bundle ends it.
  static bool IsLoadedAsset(const Object& asset);

  explicit AssetBundle(std::shared_ptr<const BundleArchive> archive);

  /// The same object each time. Empty when there is none of that class; also, with a logged error, when its file is
  /// malformed.
  Ref<Object> LoadAsset(std::string_view name, const Type& type);
  template <class T>
  Ref<T> LoadAsset(std::string_view name) {
    return Ref<T>::FromCell(LoadAsset(name, TypeOf<T>()).Cell());
  }
  /// Loads an asset at the start of a later frame, as `LoadAsset` does. The request's `Error` says why when there is
  /// no such asset, or when the bundle was unloaded first. Scripts may leave out the class for any object.
  std::shared_ptr<AssetRequest> LoadAssetAsync(std::string name, const Type& type);
  /// Every asset of that class in all the bundle's files, loading them now; scripts may leave out the class for any
  /// object. A file that fails is logged and left out.
  std::vector<Ref<Object>> LoadAllAssets(const Type& type);

  /// Whether the bundle has a file of that name, the ways that `LoadAsset` takes it.
  bool Contains(std::string_view name) const;
  /// The paths of all files but scenes and import options, in lower case.
  std::vector<std::string> AssetNames() const;
  /// The paths of the bundle's scene files, as stored; `SceneManager.LoadScene` takes any of them.
  std::vector<std::string> ScenePaths() const;
  /// A file's bytes, without making an asset of them. Throws when they are corrupt.
  std::optional<std::string> ReadFile(std::string_view name) const;
  /// The MD5 of the bytes that were loaded, computed anew.
  Hash128 ContentHash() const;
  int64_t MemorySize() const override;

  /// Ends the bundle, and with `destroyAssets` everything that was loaded from it; copies of its templates stay.
  void Unload(bool destroyAssets);

  const std::shared_ptr<AssetStore>& Store() const { return store; }

 private:
  void Dispose() override;

  std::shared_ptr<const BundleArchive> archive;
  std::shared_ptr<AssetStore> store;
};

}  // namespace Vell
