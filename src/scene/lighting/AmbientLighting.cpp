/*
 * Copies ambient light, reflection texture and fog between a preset and the render settings in
 * force, both ways through one template, and registers the same eight fields by name.
 */
#include "scene/lighting/AmbientLighting.h"

#include "engine/graphics/Cubemap.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

// Serves both directions because the two types name these members alike. A field added to the
// preset must be added here too, or `Capture` and `Apply` would both pass it over.
template <class From, class To>
void CopyLighting(const From& from, To& to) {
  to.ambientMode = from.ambientMode;
  to.ambientIntensity = from.ambientIntensity;
  to.ambientLight = from.ambientLight;
  to.ambientSkyColor = from.ambientSkyColor;
  to.ambientEquatorColor = from.ambientEquatorColor;
  to.ambientGroundColor = from.ambientGroundColor;
  to.customReflection = from.customReflection;
  to.fog = from.fog;
}

}  // namespace

void AmbientLighting::Capture() { CopyLighting(RenderSettings::Current(), *this); }

// Settings outside the preset, such as the reflection mode, keep their values.
void AmbientLighting::Apply() const { CopyLighting(*this, RenderSettings::Current()); }

void AmbientLighting::Describe(TypeBuilder<AmbientLighting>& type) {
  type.Unnamed()
      .Field("ambientMode", &AmbientLighting::ambientMode)
      .Field("ambientIntensity", &AmbientLighting::ambientIntensity)
      .Field("ambientLight", &AmbientLighting::ambientLight)
      .Field("ambientSkyColor", &AmbientLighting::ambientSkyColor)
      .Field("ambientEquatorColor", &AmbientLighting::ambientEquatorColor)
      .Field("ambientGroundColor", &AmbientLighting::ambientGroundColor)
      .Field("customReflection", &AmbientLighting::customReflection)
      .Field("fog", &AmbientLighting::fog);
}

}  // namespace Halcyra
