/*
 * Keeps enabled lights in the scene's list and describes their values for reflection. The list
 * holds bare pointers, so a light must be disabled before it is destroyed.
 */
#include "engine/render/Light.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/pass/RenderScene.h"

namespace Vell {

void Light::OnEnable() { RenderScene::Instance().lights.push_back(this); }
void Light::OnDisable() { std::erase(RenderScene::Instance().lights, this); }

void Light::Describe(TypeBuilder<Light>& type) {
  // Each value goes in twice, as a field and as a property with a capital letter, so a new one
  // needs both lines.
  type.Field("lightType", &Light::lightType)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range)
      .Field("cullingMask", &Light::cullingMask)
      .Field("shadows", &Light::shadows)
      .Field("shadowStrength", &Light::shadowStrength)
      .Property("LightType", &Light::lightType)
      .Property("Color", &Light::color)
      .Property("Intensity", &Light::intensity)
      .Property("Range", &Light::range)
      .Property("CullingMask", &Light::cullingMask)
      .Property("Shadows", &Light::shadows)
      .Property("ShadowStrength", &Light::shadowStrength);
}

}  // namespace Vell
