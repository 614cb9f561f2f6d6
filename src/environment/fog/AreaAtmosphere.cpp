/*
 * Turns trigger events into one entry on the vertical fog's stack. The first collider to enter
 * adds the area, and the last to leave removes it by the node that was handed back.
 */
#include "environment/fog/AreaAtmosphere.h"

#include "core/layers/GameLayers.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void AreaAtmosphere::OnStart() {
  // A negative layer number leaves the object on the layer it has.
  if (const int layer = GameLayers::AreaAtmosphere(); layer >= 0) GetGameObject().SetLayer(layer);
  if (!verticalFog) verticalFog = VerticalFog::OfMainCamera();
}

void AreaAtmosphere::OnTriggerEnter(Collider& /*other*/) {
  // With two colliders inside, the count goes 0, 1, 2 and back; only the steps from 0 to 1 and
  // from 1 to 0 reach the fog.
  if (enterCount++ == 0 && verticalFog) node = verticalFog->AddAreaAtmosphere(*this);
}

void AreaAtmosphere::OnTriggerExit(Collider& /*other*/) {
  if (--enterCount <= 0 && verticalFog) verticalFog->RemoveAreaAtmosphere(node);
}

void AreaAtmosphere::Describe(TypeBuilder<AreaAtmosphere>& type) {
  type.Field("verticalFog", &AreaAtmosphere::verticalFog)
      .Field("vfogColor", &AreaAtmosphere::vfogColor)
      .Field("vfogDensity", &AreaAtmosphere::vfogDensity)
      .Field("vfogStartHeight", &AreaAtmosphere::vfogStartHeight)
      .Field("vfogEndHeight", &AreaAtmosphere::vfogEndHeight)
      .Field("transmitTime", &AreaAtmosphere::transmitTime);
}

}  // namespace Halcyra
