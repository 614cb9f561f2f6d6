/*
 * Draws the wave with values taken from the component's fields at every render, so a change to a
 * field shows in the next picture.
 */
#include "environment/effects/KyrnWaveEffect.h"

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void KyrnWaveEffect::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
  static const PropertyId strengthId = "_WaveStrength";
  static const PropertyId totalFactorId = "_TotalFactor";
  static const PropertyId widthId = "_WaveWith";
  // Writes into whichever material is in use, an authored one included. Without one the values are
  // skipped, and Draw still passes the picture on.
  if (const Ref<Material> drawing = GetMaterial()) {
    drawing->SetFloat(strengthId, waveStrength);
    drawing->SetFloat(totalFactorId, totalFactor);
    drawing->SetFloat(widthId, waveWith);
  }
  Draw(source, destination);
}

void KyrnWaveEffect::Describe(TypeBuilder<KyrnWaveEffect>& type) {
  type.PublicField("waveStrength", &KyrnWaveEffect::waveStrength)
      .PublicField("totalFactor", &KyrnWaveEffect::totalFactor)
      .PublicField("waveWith", &KyrnWaveEffect::waveWith);
}

}  // namespace Halcyra
