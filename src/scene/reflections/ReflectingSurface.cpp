/*
 * Keeps one hidden camera for each viewer and draws the mirrored scene with it. A subclass gets
 * the camera from ReflectionCameraFor, sets its matrices, perhaps with the help of
 * ReflectionMatrix, and then calls RenderMirrored. Clearing the map in OnDisable gives up the
 * hidden objects, which are built anew when next asked for.
 */
#include "scene/reflections/ReflectingSurface.h"

#include "engine/graphics/Graphics.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Skybox.h"
#include "scene/effects/CopyLens.h"

namespace Halcyra {

using namespace Vell;

constexpr int waterLayer = 4;

Matrix4x4 ReflectingSurface::ReflectionMatrix(const Vector3& normal, float distance) {
  const Vector4 plane(normal, distance);
  Matrix4x4 matrix;
  // Each row loses 2 * plane[row] times the plane, which needs a normal of length 1. For the
  // normal (0, 1, 0) and distance -2, row 1 becomes (0, -1, 0, 4), so height 3 lands at 1.
  for (int row = 0; row < 3; ++row) matrix.SetRow(row, matrix.Row(row) - plane * (2 * plane[row]));
  return matrix;
}

Camera& ReflectingSurface::ReflectionCameraFor(Camera& viewer) {
  // Drops the cameras of viewers that no longer exist, so that the map does not grow as viewers
  // come and go.
  std::erase_if(reflectionCameras, [](const auto& entry) { return !entry.first; });
  Owned<GameObject>& holder = reflectionCameras[viewer];
  if (!holder) {
    holder = Create<GameObject>(ReflectionCameraName(viewer));
    holder->SetHideFlags(HideFlags::HideAndDontSave);
    holder->GetTransform().SetPositionAndRotation(GetTransform().Position(), GetTransform().Rotation());
    // Disabled, so that it draws only when RenderMirrored calls Render.
    holder->AddComponent<Camera>([](Camera& made) { made.SetEnabled(false); });
    holder->AddComponent<Skybox>();
  }

  auto& reflectionCamera = holder->RequireComponent<Camera>();
  // Copied at every call, not just for a new camera, so that changes to the viewer's lens and
  // background reach the reflection.
  CopyLens(viewer, reflectionCamera);
  reflectionCamera.SetBackgroundColor(viewer.BackgroundColor());
  return reflectionCamera;
}

void ReflectingSurface::RenderMirrored(Camera& reflectionCamera, const Ref<RenderTexture>& target) const {
  reflectionCamera.SetCullingMask(reflectLayers & ~Layers::Mask(waterLayer));
  reflectionCamera.SetTargetTexture(target);
  const GraphicsScope scope;
  // A reflection seen in another is the right way round again.
  Graphics::SetInvertCulling(!Graphics::State().invertCulling);
  reflectionCamera.Render();
}

void ReflectingSurface::OnDisable() { reflectionCameras.clear(); }

void ReflectingSurface::Describe(TypeBuilder<ReflectingSurface>& type) {
  type.Unnamed().Field("m_ReflectLayers", &ReflectingSurface::reflectLayers);
}

}  // namespace Halcyra
