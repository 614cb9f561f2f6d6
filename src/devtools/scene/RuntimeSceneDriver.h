#pragma once

#include <string>

#include "devtools/scene/SceneTestDriver.h"

namespace Halcyra {

/// The scene test driver that the developer bundle loader adds to a fetched scene's "Main": its templates come from
/// the development server, its character defaults to "actors/role/1201001_prefab" : "1201001.prefab", and it
/// animates through the animator's integer "status" (1 while moving, 0 once a move ends), with the test controller
/// of the packaged resources under "TestController/Role/".
class RuntimeSceneDriver final : public SceneTestDriver {
 public:
  static void Describe(Vell::TypeBuilder<RuntimeSceneDriver>& type);

  /// "TestController/Role/" + the asset's number / 1000 + "_ Controller" + `single`; empty, with an error, when the
  /// asset's name is not a number.
  static std::string GetAnimatorOCPath(const std::string& asset, const std::string& single);

 protected:
  Vell::Ref<Vell::GameObject> LoadTemplate(const std::string& bundle, const std::string& asset) override;
  AssetID ActorToSpawn() override;
  void GiveController() override;
  void OnKeyMove() override { SetStatus(1); }
  void OnTapMove() override { SetStatus(1); }
  void OnMoveEnded() override { SetStatus(0); }

 private:
  void SetStatus(int value);
};

}  // namespace Halcyra
