/*
 * Keeps enabled cameras listed in the shared RenderScene, converts points between world, viewport
 * and pixels, and hands drawing to the scene. The conversions all build on ViewMatrix,
 * ProjectionMatrix and PixelViewport, which are worked out afresh at each call, so a changed
 * transform, lens or target shows at once. A matrix or aspect that was set by hand takes the place
 * of the derived one until it is reset.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/ScopeExit.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/render/Lens.h"
#include "engine/render/pass/RenderScene.h"
#include "engine/window/Screen.h"

namespace Vell {

Camera* Camera::Main() {
  const RenderScene* scene = RenderScene::Existing();
  if (!scene) return nullptr;
  // OnEnable appends to this list, so among several tagged cameras the one enabled earliest wins,
  // whatever its depth.
  for (Camera* camera : scene->cameras) {
    if (camera->GetGameObject().Tag() == "MainCamera") return camera;
  }
  return nullptr;
}

Camera* Camera::Current() {
  const RenderScene* scene = RenderScene::Existing();
  return scene ? scene->CurrentCamera() : nullptr;
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras;
  if (const RenderScene* scene = RenderScene::Existing()) scene->ListByDepth(cameras);
  return cameras;
}

Event<Camera&>& Camera::PreCull() { return RenderScene::Instance().preCull; }
Event<Camera&>& Camera::PreRender() { return RenderScene::Instance().preRender; }
Event<Camera&>& Camera::PostRender() { return RenderScene::Instance().postRender; }

void Camera::OnEnable() { RenderScene::Instance().cameras.push_back(this); }
// The list holds plain pointers, so a camera has to leave it before it is destroyed.
void Camera::OnDisable() { std::erase(RenderScene::Instance().cameras, this); }

float Camera::Aspect() const {
  if (settings.aspect) return *settings.aspect;
  const PixelRect area = PixelViewport();
  return area.width > 0 && area.height > 0 ? static_cast<float>(area.width) / static_cast<float>(area.height) : 1;
}

PixelRect Camera::PixelViewport() const {
  const RenderTexture* texture = TargetTexture().Get();
  const int width = texture ? texture->Width() : Screen::Width();
  const int height = texture ? texture->Height() : Screen::Height();
  // Edges are rounded, not sizes, so viewports that meet at the same share also meet at the same
  // pixel. Clamping cuts off what lies outside: on a target 100 wide, x -0.25 with width 0.5 runs
  // from 0 to 25.
  const auto edge = [](float share, int size) { return Math::RoundToInt(double{Math::Clamp01(share)} * size); };
  const Rect& area = settings.viewport;
  const int left = edge(area.x, width);
  const int bottom = edge(area.y, height);
  return {left, bottom, std::max(0, edge(area.XMax(), width) - left), std::max(0, edge(area.YMax(), height) - bottom)};
}

void Camera::SetTargetBuffers(const Ref<RenderTexture>& color, const Ref<RenderTexture>& depth) {
  settings.target = {color, depth};
}

Matrix4x4 Camera::ViewMatrix() const { return settings.view ? *settings.view : ViewFrom(GetTransform()); }

Matrix4x4 Camera::ProjectionMatrix() const {
  if (settings.projection) return *settings.projection;
  return Lens{Orthographic(), OrthographicSize(), FieldOfView(), Aspect(), NearClip(), FarClip()}.Projection();
}

Matrix4x4 Camera::ObliqueProjection(const Vector4& clipPlane) const {
  Matrix4x4 projection = ProjectionMatrix();
  // The far plane tilts to pass through the corner of the frustum that lies opposite the new near plane.
  const Vector4 corner = projection.Inverse() * Vector4(Math::Sign(clipPlane.x), Math::Sign(clipPlane.y), 1, 1);
  // Only the depth row changes, so points keep their x and y. On the clip plane the first term is
  // 0, which leaves z = -w, the near limit. At the corner that term is 2 and w is 1, so z is 1,
  // the far limit.
  const Vector4 row = clipPlane * (2 / Vector4::Dot(clipPlane, corner)) - projection.Row(3);
  // A plane through the corner makes the dot product 0 and the scale infinite. Infinity or NaN in
  // any component carries into the squared magnitude, so one test covers the row.
  if (!std::isfinite(row.SqrMagnitude())) throw Error("The clip plane gives no oblique projection");
  projection.SetRow(2, row);
  return projection;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& point) const {
  const Vector3 inView = ViewMatrix().MultiplyPoint3x4(point);
  const Vector3 clip = ProjectionMatrix().MultiplyPoint(inView);
  // Clip -1 to 1 becomes 0 to 1. The view looks along -z, so a point behind the camera gets a
  // negative z here.
  return {clip.x / 2 + 0.5F, clip.y / 2 + 0.5F, -inView.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& point) const {
  // Each clip coordinate fixes a plane of the view. Meeting them with the depth needs no depth row, which an oblique
  // projection bends and a distant far plane makes imprecise.
  const Matrix4x4 projection = ProjectionMatrix();
  // From x / w = c follows (row 0 - c * row 3) * p = 0, and likewise for y. With the view z known
  // to be -point.z, two equations in x and y remain, solved below by Cramer's rule. At a field of
  // view of 60, aspect 1 and depth 10, the right edge has c = 1 and comes out at x = 5.77.
  const Vector4 a = projection.Row(0) - projection.Row(3) * (point.x * 2 - 1);
  const Vector4 b = projection.Row(1) - projection.Row(3) * (point.y * 2 - 1);
  const float restA = a.z * point.z - a.w;
  const float restB = b.z * point.z - b.w;
  const float determinant = a.x * b.y - a.y * b.x;
  Vector3 inView{0, 0, -point.z};
  // With no single solution, the point stays on the view's axis at the depth asked for.
  if (determinant != 0) {
    inView.x = (restA * b.y - a.y * restB) / determinant;
    inView.y = (a.x * restB - restA * b.x) / determinant;
  }
  return ViewMatrix().Inverse().MultiplyPoint3x4(inView);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& point) const {
  const PixelRect area = PixelViewport();
  return {static_cast<float>(area.x) + point.x * static_cast<float>(area.width),
          static_cast<float>(area.y) + point.y * static_cast<float>(area.height), point.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& point) const {
  const PixelRect area = PixelViewport();
  // The floor of 1 pixel keeps an empty viewport from dividing by zero.
  return {(point.x - static_cast<float>(area.x)) / static_cast<float>(std::max(area.width, 1)),
          (point.y - static_cast<float>(area.y)) / static_cast<float>(std::max(area.height, 1)), point.z};
}

Ray Camera::ViewportPointToRay(const Vector3& point) const {
  constexpr float stride = 100;  // Long enough for the direction to stay precise far from the origin.
  // The z of the given point is ignored. Taking the direction from two depths at one viewport
  // point suits both lenses: rays spread in perspective and run parallel in an orthographic view.
  const Vector3 origin = ViewportToWorldPoint({point.x, point.y, NearClip()});
  return {origin, ViewportToWorldPoint({point.x, point.y, NearClip() + stride}) - origin};
}

void Camera::CopyFrom(const Camera& other) {
  // This includes the target and any matrices set by hand. The replacement shader and the command
  // buffers are kept outside the settings and stay as they were.
  settings = other.settings;
  GetTransform().SetPositionAndRotation(other.GetTransform().Position(), other.GetTransform().Rotation());
}

void Camera::Render() { RenderScene::Instance().Render(*this); }

void Camera::SetReplacementShader(const Ref<Shader>& shader, const std::string& tag) { replacement = {shader, tag}; }

void Camera::RenderWithShader(const Ref<Shader>& shader, const std::string& tag) {
  ShaderReplacement former = std::exchange(replacement, {shader, tag});
  // Set up before drawing, so that the former replacement comes back even when Render throws.
  const ScopeExit restore = [&] { replacement = std::move(former); };
  Render();
}

void Camera::AddCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer) {
  if (!buffer) throw Error("The command buffer is missing");
  attachments.push_back({event, buffer});
}

void Camera::RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer) {
  // Drops every equal entry: a buffer added twice at this event goes in one call, while its
  // entries at other events stay.
  std::erase(attachments, Attachment{event, buffer});
}

bool Camera::HasCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer) const {
  return std::ranges::find(attachments, Attachment{event, buffer}) != attachments.end();
}

std::vector<std::shared_ptr<CommandBuffer>> Camera::CommandBuffers(CameraEvent event) const {
  std::vector<std::shared_ptr<CommandBuffer>> buffers;
  // One list holds the buffers of all events in the order added, and filtering it keeps that
  // order.
  for (const Attachment& attachment : attachments) {
    if (attachment.event == event) buffers.push_back(attachment.buffer);
  }
  return buffers;
}

}  // namespace Vell
