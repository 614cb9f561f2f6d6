#pragma once

#include "assets/identity/AssetID.h"
#include "engine/object/Behaviour.h"

namespace Halcyra {

/// Loads a scene of details on top of its own, when it is created.
class SceneDetails final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<SceneDetails>& type);

  /// Loads the detail scene, unless it is there already or `asset` is empty.
  void LoadScene(const AssetID& asset) const;
  /// Whether the detail scene is there, if only just begun. It logs what it finds.
  bool IsLoaded(const AssetID& asset) const;

 private:
  void OnCreate() override { LoadScene(detailScene); }

  AssetID detailScene;  ///< The scene of details loaded as the component is made; empty loads nothing.
};

}  // namespace Halcyra
