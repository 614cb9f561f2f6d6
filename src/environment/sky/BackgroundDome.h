#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture2D.h"
#include "engine/object/Behaviour.h"

namespace Halcyra {

/// Draws a textured dome around the world, and fades its texture and the scene's fog to other values and back.
/// A fade advances by the fixed time step in each frame, and only towards a fog that starts beyond 0.
class BackgroundDome final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<BackgroundDome>& type);

  /// Starts a fade to this fog and, if asked, to `preTexture`; asked without that texture, it does nothing.
  void ChangeSceneAtmosphere(const Vell::Color& fogColor, float fogStatDis, float fogEndDis, bool changeSky);
  /// Starts a fade back to the first texture and to the fog from before the last change.
  void RecoverSceneAtmosphere();

  void OnCreate() override { showTexture = texture; }
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { _material.Reset(); }

  Vell::Ref<Vell::GameObject> SkyDome;  ///< Its mesh filter holds the dome.
  Vell::ShaderReference Shader;         ///< "Halcyra/BackgroundDome" serves.
  Vell::Ref<Vell::Texture2D> texture;   ///< The picture on the dome now; none draws no dome. A fade swaps it halfway.
  Vell::Vector4 MainTexST{1, 1, 0, 0};  ///< The texture's tiling in x and y and its offset in z and w.
  int DrawLayer = 0;                    ///< Stored only: the dome is on layer 0.
  /// The picture that `ChangeSceneAtmosphere` fades to when asked to change the sky.
  Vell::Ref<Vell::Texture2D> preTexture;

 private:
  struct Fog {
    Vell::Color color;
    float start = 0;
    float end = 0;
  };

  void ShowTexture() const;
  void StepChange();

  Vell::Ref<Vell::Texture2D> showTexture;  ///< The one it was created with.
  Vell::Ref<Vell::Texture2D> curTexture;   ///< The one it fades to.
  Vell::Ref<Vell::Mesh> _mesh;
  Vell::Owned<Vell::Material> _material;
  Fog curFog;
  Fog oldFog;
  float colorPer = 1;  ///< The fade's progress; from 1 on none runs.
  bool isChangeSky = true;
};

}  // namespace Halcyra
