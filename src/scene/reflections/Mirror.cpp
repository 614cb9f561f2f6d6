/*
 * Just before its surface is drawn, a mirror renders the scene from the current camera's mirrored
 * view into its texture and hands that to the surface's materials. Global light and fog settings
 * are changed for that rendering only. The two kinds of mirror share this path and differ in their
 * traits, in how they find their surface and in which way the plane faces.
 */
#include "scene/reflections/Mirror.h"

#include "engine/base/ScopeExit.h"
#include "engine/base/Singleton.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Skybox.h"

namespace Halcyra {

using namespace Vell;

namespace {

// One flag for all mirrors, so that none starts a reflection while another is being drawn.
struct MirrorState : Singleton<MirrorState> {
  bool insideRendering = false;
};

/// Gives a variable a value until the result goes.
template <class T>
auto SetForScope(T& variable, T value) {
  // The result must be kept in a named variable, or the former value returns at once; the variable
  // itself must outlive it.
  return ScopeExit([&variable, former = std::exchange(variable, value)] { variable = former; });
}

}  // namespace

void SquareMirror::OnWillRenderObject() {
  const Renderer* surface = Surface();
  Camera* viewer = Camera::Current();
  bool& insideRendering = MirrorState::Instance().insideRendering;
  // Rendering the reflection can bring this call about again, for this mirror or another; the flag
  // ends the recursion at the first level.
  if (!surface || !surface->Enabled() || !surface->SharedMaterial() || !viewer || insideRendering) return;

  int& pixelLights = QualitySettings::Current().pixelLightCount;
  bool& fog = RenderSettings::Current().fog;
  // These three undo their changes on each way out, including the early return without a texture.
  const auto guard = SetForScope(insideRendering, true);
  const auto lights = SetForScope(pixelLights, disablePixelLights ? 0 : pixelLights);
  // Fog can only be switched off here; a scene without fog stays without it.
  const auto clearAir = SetForScope(fog, fog && traits.showsFog);

  PrepareTexture();
  if (!reflectionTexture) return;
  Reflect(*viewer);
  for (const Ref<Material>& material : surface->SharedMaterials()) {
    if (material && material->HasProperty(traits.textureProperty))
      material->SetTexture(traits.textureProperty, reflectionTexture);
  }
}

Renderer* SquareMirror::Surface() const { return GetComponent<Renderer>(); }

Vector3 SquareMirror::Normal(const Camera& /*viewer*/) const { return GetTransform().Up(); }

void SquareMirror::OnDisable() {
  // The next drawing after enabling makes a new texture.
  reflectionTexture.Reset();
  ReflectingSurface::OnDisable();
}

std::string SquareMirror::ReflectionCameraName(const Camera& viewer) const {
  // Both ids are in the name, which tells apart the cameras of each pair of mirror and viewer.
  return fmt::format("Mirror Refl Camera id{} for {}", InstanceId(), viewer.InstanceId());
}

void SquareMirror::PrepareTexture() {
  // Raises the field itself: a `Mirror2` set to 32 goes on with 64.
  textureSize = std::max(textureSize, traits.leastTextureSize);
  // The texture is square, so comparing the width is enough to notice a changed size.
  if (reflectionTexture && reflectionTexture->Width() == textureSize) return;
  reflectionTexture = RenderTexture::New(textureSize, textureSize, depthBits);
  if (!reflectionTexture) return;
  reflectionTexture->SetName(fmt::format("__MirrorReflection{}", InstanceId()));
  reflectionTexture->SetWrap(TextureWrap::Clamp);
  reflectionTexture->SetHideFlags(HideFlags::DontSave | HideFlags::DontUnload);
}

void SquareMirror::CopyClearing(const Camera& viewer, Camera& reflectionCamera) const {
  reflectionCamera.SetClearMode(traits.clearsLikeViewer ? viewer.GetClearMode() : ClearMode::SolidColor);
  const Skybox* viewersSky = viewer.GetClearMode() == ClearMode::Skybox ? viewer.GetComponent<Skybox>() : nullptr;
  auto& sky = reflectionCamera.RequireComponent<Skybox>();
  sky.SetMaterial(viewersSky ? viewersSky->GetMaterial() : nullptr);
  // Without a material to show, the component is turned off, so a sky from an earlier call does
  // not stay.
  sky.SetEnabled(static_cast<bool>(sky.GetMaterial()));
}

void SquareMirror::Reflect(Camera& viewer) {
  Camera& reflectionCamera = ReflectionCameraFor(viewer);
  if (reflectionCamera.Orthographic()) return;
  CopyClearing(viewer, reflectionCamera);

  const Vector3 normal = Normal(viewer);
  // For a floor mirror at height 0 with the default offset, the plane lies at 0.07, and an eye at
  // height 2 is mirrored to -1.86.
  const Vector3 point = GetTransform().Position() + normal * clipPlaneOffset;
  const Matrix4x4 reflection = ReflectionMatrix(normal, -Vector3::Dot(normal, point));
  // World points are mirrored first and then seen through the viewer's own view, so the picture
  // lines up with the surface on screen.
  const Matrix4x4 view = viewer.ViewMatrix() * reflection;
  reflectionCamera.SetViewMatrix(view);

  // The near plane lies on the mirror, which cuts away all that is behind it.
  const Vector3 facing = view.MultiplyVector(normal).Normalized();
  // Without a direction there is no plane to clip at, so nothing is rendered.
  if (facing == Vector3::Zero) return;
  reflectionCamera.SetProjectionMatrix(
      viewer.ObliqueProjection(Vector4(facing, -Vector3::Dot(view.MultiplyPoint3x4(point), facing))));

  const Vector3 eye = viewer.GetTransform().Position();
  const Vector3 angles = viewer.GetTransform().EulerAngles();
  Transform& place = reflectionCamera.GetTransform();
  // The transform stands at the mirrored eye during the rendering, with the viewer's turn about y
  // and z but none about x, and goes to the viewer's eye afterwards.
  place.SetPositionAndRotation(reflection.MultiplyPoint3x4(eye), Quaternion::Euler({0, angles.y, angles.z}));
  RenderMirrored(reflectionCamera, reflectionTexture);
  place.SetPosition(eye);
}

void Mirror::OnStart() {
  // Until this has run, a mirror with no renderer assigned has no surface and draws nothing.
  if (!renderer) renderer = GetComponent<Renderer>();
}

Renderer* Mirror::Surface() const { return renderer.Get(); }

Vector3 Mirror::Normal(const Camera& viewer) const {
  // The turning plane's normal points away from the viewer: a mirror at z 5 seen from the origin
  // gets (0, 0, 1), and the default offset moves its plane to z 5.07.
  return isFlatMirror ? GetTransform().Up()
                      : (GetTransform().Position() - viewer.GetTransform().Position()).Normalized();
}

void SquareMirror::Describe(TypeBuilder<SquareMirror>& type) {
  type.Unnamed()
      .Field("m_DisablePixelLights", &SquareMirror::disablePixelLights)
      .Field("m_TextureSize", &SquareMirror::textureSize)
      .Field("m_ClipPlaneOffset", &SquareMirror::clipPlaneOffset);
}

void Mirror::Describe(TypeBuilder<Mirror>& type) {
  type.Field("m_IsFlatMirror", &Mirror::isFlatMirror).Field("renderer", &Mirror::renderer);
}

}  // namespace Halcyra
