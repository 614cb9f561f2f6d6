#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/bundles/AssetBundle.h"
#include "engine/object/SceneManager.h"

namespace Halcyra {

class AssetBundleManager;

/// One load through `AssetManager`. It is pending until its bundle is ready, and then runs in the engine.
class WaitLoadAsset : public Vell::Waitable {
 public:
  static void Describe(Vell::TypeBuilder<WaitLoadAsset>& type);

  /// Empty unless it has failed: it says why whenever the wait ends without its object or scene.
  const std::string& Error() const { return error; }
  /// The bundle that the object or scene is loaded from.
  const std::string& AssetBundleName() const { return assetBundleName; }
  bool KeepWaiting() final { return error.empty() && (!started || IsRunning()); }

  /// One frame's step. True while it is pending.
  virtual bool Update(AssetBundleManager& bundles);
  /// Ends it with its kind's error text.
  void Fail() { error = FailureText(); }
  /// Ends it with its kind's error text and the reason.
  void Fail(std::string_view why) { error = fmt::format("{} {}", FailureText(), why); }

 protected:
  explicit WaitLoadAsset(std::string assetBundleName) : assetBundleName(std::move(assetBundleName)) {}

  virtual void Start(Vell::AssetBundle& bundle) = 0;
  virtual bool IsRunning() = 0;
  virtual std::string FailureText() const = 0;

  bool started = false;

 private:
  std::string assetBundleName;
  std::string error;
};

/// The load of an object from a bundle.
class WaitLoadObject : public WaitLoadAsset {
 public:
  static void Describe(Vell::TypeBuilder<WaitLoadObject>& type);

  /// Empty until it is loaded, and when it failed.
  Vell::Ref<Vell::Object> GetObject() const { return request ? request->Asset() : assetObj; }
  /// Whether its bundle was ready but gave no such object: the bundle lacks it, or the engine, which then logged
  /// why, could not load its file. `Error` says so as well.
  bool AssetMissing() const { return assetMissing; }
  /// Empty when it is of another class.
  template <class T>
  Vell::Ref<T> GetObject() const {
    return GetObject().As<T>();
  }

 protected:
  /// With `sync` the object is loaded at once when the bundle is ready.
  WaitLoadObject(std::string bundleName, std::string assetName, const Vell::Type& assetType, bool sync)
      : WaitLoadAsset(std::move(bundleName)), assetName(std::move(assetName)), assetType(assetType), sync(sync) {}

  bool IsRunning() override;
  /// The engine's load, once begun; never for an immediate one.
  const std::shared_ptr<Vell::AssetRequest>& Request() const { return request; }

 private:
  void Start(Vell::AssetBundle& bundle) override;
  std::string FailureText() const override;

  std::string assetName;
  const Vell::Type& assetType;
  bool sync;
  /// Ends it for an object that its ready bundle did not give.
  void Miss(std::string_view why);

  std::shared_ptr<Vell::AssetRequest> request;
  Vell::Ref<Vell::Object> assetObj;
  bool assetMissing = false;
};

/// An object loaded in the background once its bundle is ready.
class WaitLoadObjectFull : public WaitLoadObject {
 public:
  static void Describe(Vell::TypeBuilder<WaitLoadObjectFull>& type);

  WaitLoadObjectFull(std::string bundleName, std::string assetName, const Vell::Type& assetType)
      : WaitLoadObject(std::move(bundleName), std::move(assetName), assetType, false) {}
};

/// An object loaded within the frame in which its bundle is ready.
class WaitLoadObjectFullSync final : public WaitLoadObject {
 public:
  static void Describe(Vell::TypeBuilder<WaitLoadObjectFullSync>& type);

  WaitLoadObjectFullSync(std::string bundleName, std::string assetName, const Vell::Type& assetType)
      : WaitLoadObject(std::move(bundleName), std::move(assetName), assetType, true) {}
};

/// Loads a manifest and installs it, then unloads its bundle.
class WaitLoadManifest final : public WaitLoadObjectFull {
 public:
  explicit WaitLoadManifest(std::string bundleName);

  bool Update(AssetBundleManager& bundles) override;

 private:
  bool IsRunning() override { return !installed; }

  bool installed = false;
};

/// The load of a scene from a bundle.
class WaitLoadLevel : public WaitLoadAsset {
 public:
  static void Describe(Vell::TypeBuilder<WaitLoadLevel>& type);

  /// The name that the engine knows a scene by: without folders and extension.
  static std::string LevelName(const std::string& scene);

  /// From 0 to 1; always 1 for an immediate load.
  float Progress() const { return sync ? 1 : asyncOpt ? asyncOpt->Progress() : 0; }

 protected:
  /// With `sync` the scene is loaded at once when the bundle is ready.
  WaitLoadLevel(std::string bundleName, std::string scene, Vell::LoadSceneMode loadMode, bool sync)
      : WaitLoadAsset(std::move(bundleName)), scene(std::move(scene)), loadMode(loadMode), sync(sync) {}

 private:
  void Start(Vell::AssetBundle& bundle) override;
  bool IsRunning() override;
  std::string FailureText() const override;

  std::string scene;
  Vell::LoadSceneMode loadMode;
  bool sync;
  std::shared_ptr<Vell::AsyncOperation> asyncOpt;
};

}  // namespace Halcyra

namespace Halcyra {

/// A scene loaded in the background once its bundle is ready.
class WaitLoadLevelFull final : public WaitLoadLevel {
 public:
  static void Describe(Vell::TypeBuilder<WaitLoadLevelFull>& type);

  WaitLoadLevelFull(std::string bundleName, std::string scene, Vell::LoadSceneMode loadMode)
      : WaitLoadLevel(std::move(bundleName), std::move(scene), loadMode, false) {}
};

/// A scene loaded within the frame in which its bundle is ready.
class WaitLoadLevelFullSync final : public WaitLoadLevel {
 public:
  static void Describe(Vell::TypeBuilder<WaitLoadLevelFullSync>& type);

  WaitLoadLevelFullSync(std::string bundleName, std::string scene, Vell::LoadSceneMode loadMode)
      : WaitLoadLevel(std::move(bundleName), std::move(scene), loadMode, true) {}
};

}  // namespace Halcyra
