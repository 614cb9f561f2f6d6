#pragma once

#include "engine/object/Behaviour.h"
#include "engine/tasks/Task.h"

namespace Vell {
class Camera;
class Material;
namespace UI {
class RectTransform;
}
}  // namespace Vell

namespace Halcyra {

/// The tutorial spotlight: a mask that darkens everything but a capsule-shaped hole, which shrinks from the whole
/// screen onto one UI rectangle. On a UI image the image's material is the mask; on a camera every rendered picture
/// is drawn through it. The mask material reads "_Radius" and the two centres "_Center_X", "_Center_Y",
/// "_Center_XR" and "_Center_YR", all in coordinates normalised to `rootRect` (0 to 1 across), the radius in units of
/// its height.
class GuideMask final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<GuideMask>& type);

  /// The instance created last.
  static GuideMask* Instance();
  static void SetInstance(GuideMask* value);

  /// Starts the spotlight now, or at start once the material is known. A second call while one runs starts another
  /// from the whole screen, and both run to their end.
  void DoChangeEffect();

  /// The mask material that the hole is drawn with; when not set, that of the image on the object, taken at start.
  const Vell::Ref<Vell::Material>& Material() const { return ma; }
  /// The radius last set by a step.
  float Count() const { return count; }

  static constexpr float radius = 2;  ///< The starting radius, which uncovers the whole screen.

  float ChangeSpeed = 1;   ///< The starting shrink speed, in radius units per second of fixed time step.
  float Acceleration = 0;  ///< Applied to the speed at every step near the end.
  float waitTime = 0.8F;   ///< Seconds of real time before the hole begins to shrink.
  Vell::Ref<Vell::UI::RectTransform> uiRect;    ///< What the hole closes on.
  Vell::Ref<Vell::UI::RectTransform> rootRect;  ///< The full-screen root the positions are measured in.
  Vell::Ref<Vell::Camera> cam;                  ///< The UI camera.

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnRenderImage(Vell::RenderTexture& source, Vell::RenderTexture* destination) override;

  Vell::Task ChangeEffect();

  Vell::Ref<Vell::Material> ma;  ///< The mask material; nil takes the image's at start.
  float count = 0;
  bool isPlay = false;
};

}  // namespace Halcyra
