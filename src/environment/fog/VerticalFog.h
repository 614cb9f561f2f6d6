#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/graphics/PropertyId.h"
#include "engine/object/Behaviour.h"

namespace Halcyra {

class AreaAtmosphere;

/// A height fog for the camera on its object, which scene shaders take under the keyword "ENABLE_VERTICAL_FOG".
/// It blends to the values of the area entered last, and back to its own when all are left.
class VerticalFog final : public Vell::Behaviour {
 public:
  /// An area's place on the stack; never 0.
  using Node = uint64_t;

  static void Describe(Vell::TypeBuilder<VerticalFog>& type);

  /// The one on the main camera, or null.
  static VerticalFog* OfMainCamera();

  /// The colour that the fog blends the scene towards; its alpha is not used.
  Vell::Color Color() const { return color; }
  void SetColor(const Vell::Color& value) { color = value; }
  /// The fog's share of the picture where it is full, 0 to 1.
  float Density() const { return density; }
  void SetDensity(float value) { density = value; }
  /// The height below which the fog begins.
  float StartHeight() const { return top; }
  void SetStartHeight(float value) { top = value; }
  /// The height from which on down it has its whole density.
  float EndHeight() const { return bottom; }
  void SetEndHeight(float value) { bottom = value; }

  /// Whether it shows the scene's own values: no area is entered and no blend runs.
  bool IsAtRest() const { return atmosphereStack.empty() && transmitLeftTime < 0; }

  Node AddAreaAtmosphere(const AreaAtmosphere& area);
  /// A node that is not on the stack is ignored.
  void RemoveAreaAtmosphere(Node node);

  /// The shader property ids of "_VerticalFogColor" and "_VerticalFogParam", looked up on first use.
  static const Vell::PropertyId& VerticalFogColorKey();
  static const Vell::PropertyId& VerticalFogParamKey();

  /// Switches the keyword on and publishes "_VerticalFogColor" and "_VerticalFogParam".
  void UpdateShaderSetting() const;

  void OnUpdate() override;
  void OnPreRender() override;
  void OnPostRender() override;
  void OnDisable() override { OnPostRender(); }

 private:
  /// A copy of an area's values, since it may be destroyed while it is entered.
  struct Entered {
    Node node;
    Vell::Color color;
    float density;
    float startHeight;
    float endHeight;
    float transmitTime;
  };

  void UpdateAtmosphere();

  Vell::Color color{0.35F, 0.35F, 0.65F, 1};
  float density = 0.5F;
  float top = 0;
  float bottom = -5;
  // The scene's own values, to return to when the last area is left.
  Vell::Color vfogColorKeeper{0, 0, 0, 0};
  float vfogDensityKeeper = 0;
  float vfogStartHeightKeeper = 0;
  float vfogEndHeightKeeper = 0;
  // Where the running blend started, and where it goes.
  Vell::Color vfogColorFrom{0, 0, 0, 0};
  float vfogDensityFrom = 0;
  float vfogStartHeightFrom = 0;
  float vfogEndHeightFrom = 0;
  Vell::Color vfogColorTo{0, 0, 0, 0};
  float vfogDensityTo = 0;
  float vfogStartHeightTo = 0;
  float vfogEndHeightTo = 0;
  float transmitLeftTime = -1;  ///< Seconds; negative while no blend runs.
  float transmitTotalTime = -1;
  std::vector<Entered> atmosphereStack;
  Node lastNode = 0;
};

}  // namespace Halcyra
