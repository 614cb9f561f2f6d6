#pragma once

#include <vector>

#include "engine/base/Color.h"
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

  Vell::Color Color() const { return now.color; }
  void SetColor(const Vell::Color& value) { now.color = value; }
  float Density() const { return now.density; }
  void SetDensity(float value) { now.density = value; }
  /// The height below which the fog begins.
  float StartHeight() const { return now.top; }
  void SetStartHeight(float value) { now.top = value; }
  /// The height from which on down it has its whole density.
  float EndHeight() const { return now.bottom; }
  void SetEndHeight(float value) { now.bottom = value; }

  /// Whether it shows the scene's own values: no area is entered and no blend runs.
  bool IsAtRest() const { return atmosphereStack.empty() && transmitLeftTime < 0; }

  Node AddAreaAtmosphere(const AreaAtmosphere& area);
  /// A node that is not on the stack is ignored.
  void RemoveAreaAtmosphere(Node node);

  /// Switches the keyword on and publishes "_VerticalFogColor" and "_VerticalFogParam".
  void UpdateShaderSetting() const;

  void OnUpdate() override;
  void OnPreRender() override;
  void OnPostRender() override;
  void OnDisable() override { OnPostRender(); }

 private:
  struct Look {
    Vell::Color color{0.35F, 0.35F, 0.65F, 1};
    float density = 0.5F;
    float top = 0;
    float bottom = -5;
  };

  /// A copy of an area's values, since it may be destroyed while it is entered.
  struct Entered {
    Node node;
    Look look;
    float transmitTime;
  };

  void UpdateAtmosphere();

  Look now;
  Look keeper;  ///< The scene's own values, to return to.
  Look from;
  Look to;
  float transmitLeftTime = -1;  ///< Seconds; negative while no blend runs.
  float transmitTotalTime = -1;
  std::vector<Entered> atmosphereStack;
  Node lastNode = 0;
};

}  // namespace Halcyra
