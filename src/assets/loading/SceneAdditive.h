#pragma once

#include <memory>

#include "assets/identity/AssetID.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Scene.h"

namespace Halcyra {

/// Adds a bundle's scene to the game when it is first enabled, shows the scene's roots while it is enabled, and unloads
/// the scene when it is destroyed.
class SceneAdditive final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<SceneAdditive>& type);

  /// The asset's name without ".level".
  std::string GetSceneName() const;
  static void ActiveScene(const Vell::Scene& scene, bool active);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  bool HasScene() const { return scene && scene->IsValid(); }

  /// The bundle and scene asset, such as "levels:cave.level", that is added to the open scenes when the component is
  /// first enabled.
  AssetID sceneAsset;
  std::shared_ptr<Vell::Scene> scene;
  bool loading = false;
};

}  // namespace Halcyra
