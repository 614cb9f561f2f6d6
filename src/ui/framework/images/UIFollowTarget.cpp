/*
 * Projects a world point through the game camera to the screen, then back onto the plane of a UI
 * rectangle, and moves the rectangle there. The rectangle and a default camera are taken on
 * creation; the move runs once at start and again in each late update. The conversion itself is
 * static and keeps no state, so it also serves callers that have no follower.
 */
#include "ui/framework/images/UIFollowTarget.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/canvas/Canvas.h"

namespace Halcyra {

using namespace Vell;

Vector3 UIFollowTarget::CalculateScreenPosition(const Vector3& position, const Vell::Camera* camera,
                                                const UI::Canvas* canvas, const UI::RectTransform* transform) {
  if (!Log::Assert(camera && canvas && transform, "UIFollowTarget needs a camera, a canvas and a rectangle")) {
    return Vector3::Zero;
  }
  const Vector3 projected = camera->WorldToScreenPoint(position);
  // Negative depth means behind the camera, where the projected x and y could still fall inside
  // the screen; the far point keeps the element out of view. A depth of exactly 0 keeps its
  // projection.
  const Vector2 screenPoint = projected.z < 0 ? Vector2(10000, 10000) : Vector2(projected.x, projected.y);

  // Stays null for an overlay canvas. The other modes use the canvas's own camera, which may
  // differ from the one that projected the target.
  const Vell::Camera* eventCamera = nullptr;
  switch (canvas->GetRenderMode()) {
    case UI::RenderMode::Overlay:
      break;
    case UI::RenderMode::Camera:
    case UI::RenderMode::World:
      eventCamera = canvas->WorldCamera().Get();
      break;
    default:
      return Vector3::Zero;
  }
  return UI::ScreenPoints::ToWorld(*transform, screenPoint, eventCamera).value_or(Vector3::Zero);
}

void UIFollowTarget::OnCreate() {
  rectTransform = GetComponent<UI::RectTransform>();
  TakeMainCamera();
}

void UIFollowTarget::TakeMainCamera() {
  // Fills only an empty reference, so a camera that was set is kept. Repeating this each late
  // update picks up a main camera that appears after creation.
  if (!gameCamera) gameCamera = Vell::Camera::Main();
}

void UIFollowTarget::OnLateUpdate() {
  TakeMainCamera();
  SyncPosition();
}

void UIFollowTarget::SyncPosition() {
  // Checking here keeps an unfinished setup from reaching the assertion in
  // CalculateScreenPosition.
  if (!target || !canvas || !gameCamera || !rectTransform) return;
  rectTransform->SetPosition(
      CalculateScreenPosition(target->Position(), gameCamera.Get(), canvas.Get(), rectTransform.Get()));
}

void UIFollowTarget::Describe(TypeBuilder<UIFollowTarget>& type) {
  type.Field("target", &UIFollowTarget::target)
      .Field("gameCamera", &UIFollowTarget::gameCamera)
      .Field("canvas", &UIFollowTarget::canvas)
      .Property("Target", &UIFollowTarget::Target, &UIFollowTarget::SetTarget)
      .Property("Camera", &UIFollowTarget::Camera, &UIFollowTarget::SetCamera)
      .Property("Canvas", &UIFollowTarget::Canvas, &UIFollowTarget::SetCanvas)
      .Method("SyncPosition", &UIFollowTarget::SyncPosition)
      .Static("CalculateScreenPosition", [](const Vector3& position, const Ref<Vell::Camera>& camera,
                                            const Ref<UI::Canvas>& canvas, const Ref<UI::RectTransform>& transform) {
        // Empty references become null pointers, which the assertion turns into a zero result.
        return CalculateScreenPosition(position, camera ? camera.Get() : nullptr, canvas ? canvas.Get() : nullptr,
                                       transform ? transform.Get() : nullptr);
      });
}

}  // namespace Halcyra
