#pragma once

#include <string>

#include "devtools/scene/SceneTestDriver.h"

namespace Halcyra {

/// The scene test driver for a scene opened by itself, without the start-up component: made while that component
/// exists, it destroys its own object and does nothing else. Its templates come from the editor resource loader, which
/// answers none in the player; its character is always "actors/role/1101001_prefab" : "1101001.prefab", its
/// animator gets no controller, and it animates by 0.2-second cross-fades: "run" (or "fly_idle" while flying) as a
/// key move begins, "run" on a tap, "idle" when a move ends.
class SceneDriver final : public SceneTestDriver {
 public:
  static void Describe(Vell::TypeBuilder<SceneDriver>& type);

  /// The editor's path of the character's animator graph; nothing calls it.
  static std::string GetAnimatorOCPath(const std::string& asset, const std::string& single);

  const Vell::Ref<Vell::GameObject>& Player() const { return player; }
  void SetPlayer(const Vell::Ref<Vell::GameObject>& value) { player = value; }

  bool isRun = false;  ///< The run animation is playing.

 protected:
  void OnCreate() override;
  Vell::Ref<Vell::GameObject> LoadTemplate(const std::string& bundle, const std::string& asset) override;
  AssetID ActorToSpawn() override { return {"actors/role/1101001_prefab", "1101001.prefab"}; }
  void OnKeyMove() override;
  void OnTapMove() override;
  void OnMoveEnded() override;

 private:
  void CrossFade(const char* state);
};

}  // namespace Halcyra
