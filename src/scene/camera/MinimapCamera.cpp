/*
 * Draws the map into a texture on request and converts between world places and map coordinates.
 * Both conversions rest on the size, corner and aspect that `OnCreate` takes from the camera once,
 * so a later move or zoom of the camera does not reach them. They undo each other, apart from the
 * height, which comes back as 0.
 */
#include "scene/camera/MinimapCamera.h"

#include <cmath>

#include "engine/application/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// The instance ends with the engine, so a new engine starts without one.
Ref<MinimapCamera>& TheInstance() { return Singleton<Ref<MinimapCamera>>::Instance(); }

/// (x, z) turned about the vertical axis by that many degrees.
Vector2 Turned(Vector2 point, float degrees) {
  // (0, 1) turned by 90 becomes (1, 0). Negating the angle turns a point back, which the two
  // conversions rely on.
  const float radians = degrees * Math::Deg2Rad;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  return {point.x * cosine + point.y * sine, -point.x * sine + point.y * cosine};
}

}  // namespace

MinimapCamera* MinimapCamera::Instance() { return TheInstance().Get(); }

void MinimapCamera::OnCreate() {
  Log::Assert(!TheInstance(), "A second MinimapCamera");
  TheInstance() = this;
  mapCamera = GetComponent<Camera>();
  if (!Log::Assert(static_cast<bool>(mapCamera), "MinimapCamera needs a camera on its object")) return;
  Log::Assert(mapCamera->Orthographic(), "MinimapCamera needs an orthographic camera");
  // The camera draws only when `RenderMapTexture` calls `Render`.
  mapCamera->SetEnabled(false);
  cameraOrthSize = mapCamera->OrthographicSize();
  // Height over width, in floats because whole numbers would make 512 / 1024 zero. A width of 0
  // gives 1 instead of a division by zero.
  cameraOrthRadio =
      mapTextureWidth != 0 ? static_cast<float>(mapTextureHeight) / static_cast<float>(mapTextureWidth) : 1;
  const Vector3 place = GetTransform().Position();
  // The corner with the lowest x and z of the square, `2 * cameraOrthSize` wide, that is centred
  // on the camera.
  cameraOrigin = {place.x - cameraOrthSize, place.z - cameraOrthSize};
  // An angle of 0 counts as not set, and the object's own yaw takes its place.
  if (Application::IsPlaying() && snapEulerAnglesY == 0) snapEulerAnglesY = GetTransform().EulerAngles().y;
}

void MinimapCamera::OnDestroy() {
  // An instance that a later one has replaced must not clear its successor.
  if (TheInstance().Get() == this) TheInstance() = nullptr;
}

// The result is (0, 0) at the camera's place, not at a corner. With size 50, the camera at x =
// 100, no turn and an aspect of 0.5, a place at x = 125 gives (125 - 50) / 100 - 0.5 = 0.25, then
// 0.125.
Vector2 MinimapCamera::TransformWorldToUV(Vector3 position) const {
  const float side = 2 * cameraOrthSize;
  const Vector2 uv{(position.x - cameraOrigin.x) / side - 0.5F, (position.z - cameraOrigin.y) / side - 0.5F};
  const Vector2 turned = Turned(uv, -snapEulerAnglesY);
  return {turned.x * cameraOrthRadio, turned.y};
}

Vector3 MinimapCamera::TransformUVToWorld(Vector2 uv) const {
  const Vector2 turned = Turned({uv.x / cameraOrthRadio, uv.y}, snapEulerAnglesY);
  return {cameraOrigin.x + cameraOrthSize * (turned.x + 0.5F) * 2, 0,
          cameraOrigin.y + cameraOrthSize * (turned.y + 0.5F) * 2};
}

Ref<Texture2D> MinimapCamera::RenderMapTexture() {
  if (!mapCamera || mapTextureWidth <= 0 || mapTextureHeight <= 0) return {};
  // An existing texture is drawn into again, so earlier results show the new map too, and its own
  // size counts rather than the two fields.
  if (!mapTexture) mapTexture = Texture2D::New(mapTextureWidth, mapTextureHeight);
  const int width = mapTexture->Width();
  const int height = mapTexture->Height();
  const Ref<RenderTexture> drawn = RenderTexture::GetTemporary(width, height, 24);
  const Ref<RenderTexture> kept = mapCamera->TargetTexture();
  mapCamera->SetTargetTexture(drawn);
  mapCamera->Render();
  mapCamera->SetTargetTexture(kept);
  {
    const GraphicsScope scope;
    // `ReadPixels` copies from the current target, so the drawn map has to be set first and
    // released only after the copy.
    Graphics::SetTarget({drawn});
    mapTexture->ReadPixels({0, 0, width, height}, 0, 0);
  }
  mapTexture->Apply();
  RenderTexture::ReleaseTemporary(drawn);
  return mapTexture;
}

void MinimapCamera::Describe(TypeBuilder<MinimapCamera>& type) {
  type.ScriptName("Halcyra.MinimapCamera")
      .Field("mapTexture", &MinimapCamera::mapTexture)
      .Field("mapTextureWidth", &MinimapCamera::mapTextureWidth)
      .Field("mapTextureHeight", &MinimapCamera::mapTextureHeight)
      .Field("snapEulerAnglesY", &MinimapCamera::snapEulerAnglesY)
      .Field("mapCamera", &MinimapCamera::mapCamera)
      .StaticProperty("Instance", &MinimapCamera::Instance)
      .Property("MapTexture", &MinimapCamera::MapTexture, &MinimapCamera::SetMapTexture)
      .Method("TransformWorldToUV", &MinimapCamera::TransformWorldToUV)
      .Method("TransformUVToWorld", &MinimapCamera::TransformUVToWorld)
      .Method("RenderMapTexture", &MinimapCamera::RenderMapTexture);
}

}  // namespace Halcyra
