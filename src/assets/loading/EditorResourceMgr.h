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

  static bool IsExistsAsset(Name /*bundle*/, Name /*asset*/) { return false; }
  static Vell::Ref<Vell::GameObject> LoadGameObject(Name /*bundle*/, Name /*asset*/) { return nullptr; }
  static Vell::Ref<Vell::Object> LoadObject(Name /*bundle*/, Name /*asset*/, const Vell::Type& /*type*/) {
    return nullptr;
  }
  static bool LoadLevelSync(Name /*bundle*/, Name /*asset*/, Vell::LoadSceneMode /*mode*/) { return false; }
  static std::shared_ptr<Vell::AsyncOperation> LoadLevelAsync(Name /*bundle*/, Name /*asset*/,
                                                              Vell::LoadSceneMode /*mode*/) {
    return nullptr;
  }
  static void CacheOrginalInstanceMapping(AnyObject /*instance*/, AnyObject /*prefab*/) {}
  static void SweepOriginalInstanceIdMap() {}
  static void OutputAssetPathMap() {}
  static int GetOriginalInstanceId(AnyObject /*instance*/) { return 0; }
  static std::string GetAssetPath(AnyObject /*asset*/) { return {}; }
  static bool IsCanLoadAssetInGameObj(AnyObject /*object*/, Name /*bundle*/, Name /*asset*/) { return true; }
};

}  // namespace Halcyra
