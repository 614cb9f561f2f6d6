#pragma once

#include "engine/object/Component.h"
#include "engine/render/RenderSettings.h"

namespace Vell {

/// Carries a scene's authored render settings. They take force when it is created, unless those of another are in
/// force already, as they are for a scene loaded on top; when it is destroyed the defaults return.
class SceneSettings final : public Component {
 public:
  static void Describe(TypeBuilder<SceneSettings>& type);

  void OnCreate() override;
  void OnDestroy() override;

  /// The fog, ambient light, sky and lightmaps that the scene has while its settings are in force.
  RenderSettings settings;
};

}  // namespace Vell
