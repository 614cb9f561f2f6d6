#pragma once

#include "engine/physics/TriggerListener.h"
#include "environment/fog/VerticalFog.h"

namespace Halcyra {

/// On a trigger: gives the vertical fog other values while anything is inside.
class AreaAtmosphere final : public Vell::Behaviour, public Vell::TriggerListener {
 public:
  static void Describe(Vell::TypeBuilder<AreaAtmosphere>& type);

  Vell::Color VFogColor() const { return vfogColor; }
  float VFogDensity() const { return vfogDensity; }
  float VFogStartHeight() const { return vfogStartHeight; }
  float VFogEndHeight() const { return vfogEndHeight; }
  /// The seconds that the blend to these values takes.
  float TransmitTime() const { return transmitTime; }

  void OnStart() override;
  void OnTriggerEnter(Vell::Collider& other) override;
  void OnTriggerExit(Vell::Collider& other) override;

 private:
  Vell::Ref<VerticalFog> verticalFog;             ///< By default the main camera's.
  Vell::Color vfogColor{0.35F, 0.35F, 0.65F, 1};  ///< The vertical fog's colour inside the area.
  float vfogDensity = 0.5F;   ///< Its share of the picture where it is full inside the area, 0 to 1.
  float vfogStartHeight = 0;  ///< The world height below which it begins inside the area.
  float vfogEndHeight = -5;   ///< The world height from which on down it is full inside the area.
  float transmitTime = 0.5F;
  int enterCount = 0;
  VerticalFog::Node node = 0;
};

}  // namespace Halcyra
