#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/tasks/AsyncOperation.h"

namespace Halcyra {

/// The authoring tools' way to assets. The client has no such assets, and answers so that scripts shared with the
/// tools still run.
class EditorResourceMgr {
 public:
  static void Describe(Vell::TypeBuilder<EditorResourceMgr>& type);

  using Name = const std::string&;
  using AnyObject = const Vell::Ref<Vell::Object>&;

  /// Whether the project holds that asset; always false in the client.
  static bool IsExistsAsset(Name /*bundle*/, Name /*asset*/) { return false; }
  /// A template straight from the project's files; always nil in the client, which loads through `AssetManager`.
  static Vell::Ref<Vell::GameObject> LoadGameObject(Name /*bundle*/, Name /*asset*/) { return nullptr; }
  /// An object of that class straight from the project's files; always nil in the client.
  static Vell::Ref<Vell::Object> LoadObject(Name /*bundle*/, Name /*asset*/, const Vell::Type& /*type*/) {
    return nullptr;
  }
  /// Opens a scene straight from the project's files; always false in the client, which opens none.
  static bool LoadLevelSync(Name /*bundle*/, Name /*asset*/, Vell::LoadSceneMode /*mode*/) { return false; }
  /// Opens a scene from the project's files in the background; always nil in the client.
  static std::shared_ptr<Vell::AsyncOperation> LoadLevelAsync(Name /*bundle*/, Name /*asset*/,
                                                              Vell::LoadSceneMode /*mode*/) {
    return nullptr;
  }
  /// Remembers which template an instance was made from, for the tools' asset tracking; does nothing in the client.
  static void CacheOrginalInstanceMapping(AnyObject /*instance*/, AnyObject /*prefab*/) {}
  /// Forgets the remembered instances that have been destroyed; does nothing in the client.
  static void SweepOriginalInstanceIdMap() {}
  /// Writes out the tools' table of asset paths; does nothing in the client.
  static void OutputAssetPathMap() {}
  static int GetOriginalInstanceId(AnyObject /*instance*/) { return 0; }
  /// The asset's path in the project; always empty in the client.
  static std::string GetAssetPath(AnyObject /*asset*/) { return {}; }
  /// Whether that asset may be loaded for the object; always true in the client.
  static bool IsCanLoadAssetInGameObj(AnyObject /*object*/, Name /*bundle*/, Name /*asset*/) { return true; }
};

}  // namespace Halcyra
