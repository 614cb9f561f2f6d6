/*
 * Draws height fog as an image effect and lets its values be changed while it runs. The base class
 * supplies the material and the blit; SetHightFog builds a replacement material and hands it to
 * Adopt. OnCreate must have looked up the camera before OnEnable can ask it for depth.
 */
#include "environment/effects/HightFogEffect.h"

#include "engine/graphics/Shader.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

struct FogIds {
  PropertyId density = "_FogDensity";
  PropertyId color = "_FogColor";
  PropertyId start = "_FogStart";
  PropertyId end = "_FogEnd";
  PropertyId texScale = "_3DTexScale";
  PropertyId flowDir = "_3DTexFlowDir";
  PropertyId noiseIntensity = "_NoiseIntensity";
  PropertyId noiseRate = "_NoiseRate";
};

const FogIds& Ids() {
  static const FogIds ids;
  return ids;
}

}  // namespace

void HightFogEffect::OnCreate() { m_Camera = GetComponent<Camera>(); }

// Only a camera without a depth mode is changed; one that already has a mode keeps it.
void HightFogEffect::OnEnable() {
  Camera* camera = m_Camera.Get();
  if (camera && camera->GetDepthTextureMode() == DepthTextureMode::None) {
    camera->SetDepthTextureMode(DepthTextureMode::Depth);
  }
}

void HightFogEffect::OnRenderImage(RenderTexture& source, RenderTexture* destination) { Draw(source, destination); }

void HightFogEffect::SetHightFog(float fogDensity, const Color& fogColor, float fogStart, float fogEnd, float texScale,
                                 const Vector3& flowDir, float noiseIntensity, float noiseRate) {
  const Ref<Material> current = GetMaterial();
  if (!current) return;
  const Ref<Shader> currentShader = current->GetShader();
  if (!currentShader || !currentShader->IsSupported()) return;
  // Keeps `shader` in step with the material, so that GetMaterial would use the same shader if
  // `material` were emptied later.
  static_cast<Ref<Shader>&>(shader) = currentShader;
  const Ref<Material> next = GenerateMaterial(currentShader);
  // Copying must come before the setters, or the old values would overwrite the new ones, and
  // before Adopt, which destroys a material the effect made earlier.
  next->CopyPropertiesFrom(*current);
  const FogIds& ids = Ids();
  next->SetFloat(ids.density, fogDensity);
  next->SetColor(ids.color, fogColor);
  next->SetFloat(ids.start, fogStart);
  next->SetFloat(ids.end, fogEnd);
  next->SetFloat(ids.texScale, texScale);
  next->SetVector(ids.flowDir, {flowDir.x, flowDir.y, flowDir.z, 0});
  next->SetFloat(ids.noiseIntensity, noiseIntensity);
  next->SetFloat(ids.noiseRate, noiseRate);
  Adopt(next);
}

void HightFogEffect::Describe(TypeBuilder<HightFogEffect>& type) {
  type.ReadOnly("m_Camera", &HightFogEffect::m_Camera).Method("SetHightFog", &HightFogEffect::SetHightFog);
}

}  // namespace Halcyra
