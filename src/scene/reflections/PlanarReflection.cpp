/*
 * Draws a mirrored picture of the scene whenever a camera is about to draw this object, and gives
 * it to the object's material. One pass makes sure of the texture, fetches the hidden camera for
 * the viewer, aims it, renders and hands the texture over. The texture is made once, sized for the
 * first viewer, and serves later viewers too until OnDisable drops it, so a new pass draws over
 * the last picture.
 */
#include "scene/reflections/PlanarReflection.h"

#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Material.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Skybox.h"

namespace Halcyra {

using namespace Vell;

constexpr int leastTextureSide = 64;

void PlanarReflection::OnWillRenderObject() {
  Camera* viewer = Camera::Current();
  // The flag stops this surface from starting a second pass inside its own. The name test turns
  // away hidden cameras of other surfaces that use the same base name.
  if (!viewer || isReflectionCameraRendering || Strings::Contains(viewer->Name(), refleCameraName)) return;
  isReflectionCameraRendering = true;
  const ScopeExit done = [this] { isReflectionCameraRendering = false; };

  PrepareTexture(*viewer);
  // Holds its own reference, because rendering can run callbacks that disable this object and
  // reset reflectionRT. That is also why reflectionRT is tested again before the hand-over.
  const Ref<RenderTexture> texture = *reflectionRT;
  if (!texture) return;

  Camera& reflectionCamera = ReflectionCameraFor(*viewer);
  if (auto& sky = reflectionCamera.RequireComponent<Skybox>(); sky.GetMaterial() != skyboxMaterial) {
    Log::Info("skybox  not same ");
    sky.SetMaterial(skyboxMaterial);
  }
  Aim(reflectionCamera, *viewer);
  RenderMirrored(reflectionCamera, texture);
  if (reflectionRT) HandOver(texture);
}

void PlanarReflection::OnDisable() {
  // The pool lends the texture to others, whose pictures must not show in the water.
  if (reflectionMaterial) HandOver(nullptr);
  // Comes after the material has let go of the texture. The next pass makes a new one, sized for
  // whichever viewer then comes first.
  reflectionRT.reset();
  ReflectingSurface::OnDisable();
}

std::string PlanarReflection::ReflectionCameraName(const Camera& /*viewer*/) const {
  return refleCameraName + std::to_string(InstanceId());
}

void PlanarReflection::PrepareTexture(const Camera& viewer) {
  if (reflectionRT) return;
  const auto scaled = [this](int pixels) {
    // At a scale of 0.3, 1920 x 1080 pixels give 576 x 324, while a side of 200 gives 60 and is
    // raised to 64.
    return std::max(Math::FloorToInt(static_cast<float>(pixels) * renderTextureScale), leastTextureSide);
  };
  const WorkTexture& texture =
      reflectionRT.emplace(scaled(viewer.PixelWidth()), scaled(viewer.PixelHeight()), depthBits);
  if (texture) texture->SetName("_ReflectionTex");
}

void PlanarReflection::Aim(Camera& reflectionCamera, const Camera& viewer) const {
  const Vector3 normal = GetTransform().Up();
  const float distance = -Vector3::Dot(normal, GetTransform().Position());
  // Read from right to left: a world point is mirrored first and then seen through the viewer's
  // own view.
  const Matrix4x4 view = viewer.ViewMatrix() * ReflectionMatrix(normal, distance);
  reflectionCamera.SetViewMatrix(view);

  // Drops any oblique matrix from an earlier pass before a new one is derived.
  reflectionCamera.ResetProjectionMatrix();
  // Planes go into camera space by the inverse transpose of the matrix that moves points. For
  // level water at height 2 the distance is -2, and an offset of 0.07 makes it -2.07, so clipping
  // starts at height 2.07.
  const Vector4 clipPlane = view.Inverse().Transposed() * Vector4(normal, distance - clipPlaneOffset);
  try {
    reflectionCamera.SetProjectionMatrix(reflectionCamera.ObliqueProjection(clipPlane));
  } catch (const Error&) {
    // Without a usable oblique matrix the pass still draws, but with the plain projection, which
    // does not cut at the water plane.
    reflectionCamera.ResetProjectionMatrix();
  }
}

void PlanarReflection::HandOver(const Ref<RenderTexture>& texture) {
  static const PropertyId textureId = "_ReflectionTex";
  // Looked up until a renderer is found, then kept. OnDisable tests the material first, so that
  // disabling does not make one just to clear it.
  if (auto* renderer = reflectionMaterial ? nullptr : GetComponent<Renderer>())
    reflectionMaterial = renderer->OwnMaterial();
  if (reflectionMaterial) reflectionMaterial->SetTexture(textureId, texture);
}

void PlanarReflection::Describe(TypeBuilder<PlanarReflection>& type) {
  type.Field("clipPlaneOffset", &PlanarReflection::clipPlaneOffset)
      .Field("renderTextureScale", &PlanarReflection::renderTextureScale)
      .Field("refleCameraName", &PlanarReflection::refleCameraName)
      .Field("skyboxMaterial", &PlanarReflection::skyboxMaterial);
}

}  // namespace Halcyra
