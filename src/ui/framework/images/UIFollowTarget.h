#pragma once

#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"

namespace Vell {
class Camera;
namespace UI {
class Canvas;
class RectTransform;
}  // namespace UI
}  // namespace Vell

namespace Halcyra {

/// Keeps a UI element over a point of the world: after every frame's updates it puts the element where the camera
/// sees its target, on the plane of its own rectangle, on any kind of canvas.
class UIFollowTarget : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<UIFollowTarget>& type);

  /// The point on the rectangle's plane at which the camera sees the world position. A point behind the camera goes
  /// to the screen point (10000, 10000), far off screen. (0, 0, 0) when there is no such point.
  static Vell::Vector3 CalculateScreenPosition(const Vell::Vector3& position, const Vell::Camera* camera,
                                               const Vell::UI::Canvas* canvas,
                                               const Vell::UI::RectTransform* transform);

  /// The world object followed; nil leaves the element where it is.
  const Vell::Ref<Vell::Transform>& Target() const { return target; }
  void SetTarget(const Vell::Ref<Vell::Transform>& value) { target = value; }
  /// The camera that sees the world; the main one while none is set.
  const Vell::Ref<Vell::Camera>& Camera() const { return gameCamera; }
  void SetCamera(const Vell::Ref<Vell::Camera>& value) { gameCamera = value; }
  /// The canvas the element is on, which says how its screen point becomes a place; nil leaves the element where it is.
  const Vell::Ref<Vell::UI::Canvas>& Canvas() const { return canvas; }
  void SetCanvas(const Vell::Ref<Vell::UI::Canvas>& value) { canvas = value; }

  /// Moves the element, when the target, the canvas, the camera and the rectangle are all there.
  void SyncPosition();

 private:
  void OnCreate() override;
  void OnStart() override { SyncPosition(); }
  void OnLateUpdate() override;
  void TakeMainCamera();

  Vell::Ref<Vell::Transform> target;
  Vell::Ref<Vell::Camera> gameCamera;
  Vell::Ref<Vell::UI::Canvas> canvas;
  Vell::Ref<Vell::UI::RectTransform> rectTransform;
};

}  // namespace Halcyra
