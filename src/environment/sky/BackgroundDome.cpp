/*
 * Draws the dome's mesh each frame with a material of its own and runs one fade at a time. A
 * change or a recovery only stores targets and sets the progress to 0; the updates then move the
 * scene's fog and the dome's texture towards them. Without a mesh and a material an update returns
 * early, so fades stand still too.
 */
#include "environment/sky/BackgroundDome.h"

#include "engine/application/Time.h"
#include "engine/graphics/Shader.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDraws.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSettings.h"

namespace Halcyra {

using namespace Vell;

void BackgroundDome::ChangeSceneAtmosphere(const Color& fogColor, float fogStatDis, float fogEndDis, bool changeSky) {
  if (changeSky && !preTexture) return;
  const RenderSettings& scene = RenderSettings::Current();
  // A change begun during another fade stores the fog as blended so far.
  oldFog = {scene.fogColor, scene.fogStart, scene.fogEnd};
  curFog = {fogColor, fogStatDis, fogEndDis};
  if (changeSky) curTexture = preTexture;
  colorPer = 0;
  isChangeSky = changeSky;
}

void BackgroundDome::RecoverSceneAtmosphere() {
  // `isChangeSky` keeps its value from the last change, so undoing a change of fog alone leaves
  // the material's transparency untouched.
  curTexture = showTexture;
  curFog = oldFog;
  colorPer = 0;
}

void BackgroundDome::OnEnable() {
  const MeshFilter* filter = SkyDome ? SkyDome->GetComponent<MeshFilter>() : nullptr;
  if (!_mesh && filter && filter->SharedMesh()) {
    _mesh = filter->SharedMesh();
    _mesh->SetBounds(Bounds(Vector3::Zero, Vector3::One * 2e9F));  // So that no camera culls it.
  }
  // Disabling drops the material, so each enable makes a new one here and must give it the texture
  // again.
  if (!Shader || !texture) return;
  _material = Material::New(Shader);
  _material->SetHideFlags(HideFlags::DontSave);
  ShowTexture();
}

void BackgroundDome::ShowTexture() const {
  static const PropertyId tilingId = "_MainTex_ST";
  _material->SetMainTexture(texture);
  _material->SetVector(tilingId, MainTexST);
}

void BackgroundDome::OnUpdate() {
  if (!_mesh || !_material) return;
  if (colorPer < 1 && curFog.start > 0) StepChange();
  FrameDraws::DrawMesh(_mesh, Matrix4x4::Identity, _material);
}

void BackgroundDome::StepChange() {
  colorPer += Time::FixedDeltaTime();
  RenderSettings& scene = RenderSettings::Current();
  // Each step blends from the scene's present value, not from the one at the start, so the fade is
  // not linear: from 0 to 100, steps at progress 0.1 and 0.2 give 10 and then 28.
  scene.fogColor = Color::Lerp(scene.fogColor, curFog.color, colorPer);
  scene.fogStart = Math::Lerp(scene.fogStart, curFog.start, colorPer);
  scene.fogEnd = Math::Lerp(scene.fogEnd, curFog.end, colorPer);
  if (!isChangeSky) return;

  // The old texture fades out over the first half, and the new one in over the second.
  if (colorPer > 0.5F && texture != curTexture) {
    texture = curTexture;
    ShowTexture();
  }
  static const PropertyId transparencyId = "_Transparency";
  // Progress 0.25 gives 0.5, 0.5 gives 0 and 0.75 gives 0.5, so the swap above falls where the
  // value is near 0.
  _material->SetFloat(transparencyId, 2 * std::abs(colorPer - 0.5F));
}

void BackgroundDome::Describe(TypeBuilder<BackgroundDome>& type) {
  using Self = BackgroundDome;
  type.PublicField("SkyDome", &Self::SkyDome)
      .Field("Shader", &Self::Shader)
      .Property(
          "Shader", [](const Self& self) -> Ref<Vell::Shader> { return self.Shader; },
          [](Self& self, const Ref<Vell::Shader>& value) { self.Shader = {value}; })
      .PublicField("texture", &Self::texture)
      .PublicField("MainTexST", &Self::MainTexST)
      .PublicField("DrawLayer", &Self::DrawLayer)
      .PublicField("preTexture", &Self::preTexture)
      .Method("ChangeSceneAtmosphere", &Self::ChangeSceneAtmosphere)
      .Method("RecoverSceneAtmosphere", &Self::RecoverSceneAtmosphere);
}

}  // namespace Halcyra
