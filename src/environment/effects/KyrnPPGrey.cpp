/*
 * Splits a camera's layers between two cameras so that only some of them go through the grey
 * material. Each render finds or makes the overlay for the rendering camera, moves the kept layers
 * over to it, then draws the grey picture. OnDisable undoes this: it destroys the overlays and
 * gives `curCamera` its layers back.
 */
#include "environment/effects/KyrnPPGrey.h"

#include <string>

#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Skybox.h"

namespace Halcyra {

using namespace Vell;

void KyrnPPGrey::OnCreate() { curCamera = GetComponent<Camera>(); }

Camera* KyrnPPGrey::OverlayOf(const Camera& camera) const {
  const auto found = hashCameras.find(camera.InstanceId());
  return found == hashCameras.end() ? nullptr : found->second.Get();
}

Camera& KyrnPPGrey::FindOrCreateOverlay(Camera& camera) {
  // An overlay that was destroyed elsewhere reads as null here, so a new one is made and replaces
  // its entry in the map.
  if (Camera* overlay = OverlayOf(camera)) return *overlay;
  GameObject& object = *Create<GameObject>(Format("Camera id{0} for {1}", InstanceId(), camera.InstanceId()));
  Camera& overlay = object.AddComponent<Camera>();
  object.AddComponent<Skybox>();
  Transform& pose = camera.GetTransform();
  object.GetTransform().SetParent(pose.Parent(), false);
  object.GetTransform().SetPositionAndRotation(pose.Position(), pose.Rotation());
  overlay.CopyFrom(camera);
  // Depth and clear mode are set after CopyFrom, which would overwrite them. One step deeper draws
  // after the camera, and clearing only depth keeps the picture already there.
  overlay.SetDepth(camera.Depth() + 1);
  overlay.SetClearMode(ClearMode::Depth);
  hashCameras[camera.InstanceId()] = overlay;
  return overlay;
}

void KyrnPPGrey::ApplyLayers(Camera& camera, Camera& overlay) {
  overlay.SetCullingMask(tempCameraLayers);
  const int mask = camera.CullingMask();
  const int taken = mask & tempCameraLayers;
  // Added up rather than assigned: with mask 14 and kept layers 6, the first render takes 6 and
  // leaves 8, and the next takes 0, which must not erase the 6.
  if (&camera == curCamera.Get()) removedLayers |= taken;
  camera.SetCullingMask(mask & ~tempCameraLayers);
}

void KyrnPPGrey::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
  if (Camera* camera = Camera::Current() ? Camera::Current() : curCamera.Get()) {
    Camera& overlay = FindOrCreateOverlay(*camera);
    tempCamera = overlay;
    ApplyLayers(*camera, overlay);
  }
  Draw(source, destination);
}

void KyrnPPGrey::OnDisable() {
  for (const auto& [id, overlay] : hashCameras) {
    if (Camera* alive = overlay.Get()) DestroyImmediate(&alive->GetGameObject());
  }
  hashCameras.clear();
  tempCamera = nullptr;
  // Only the layers this effect took out go back; others the camera never drew stay out.
  if (Camera* camera = curCamera.Get()) camera->SetCullingMask(camera->CullingMask() | removedLayers);
  removedLayers = 0;
}

void KyrnPPGrey::Describe(TypeBuilder<KyrnPPGrey>& type) {
  type.Field("curCamera", &KyrnPPGrey::curCamera).Field("tempCameraLayers", &KyrnPPGrey::tempCameraLayers).Unnamed();
}

}  // namespace Halcyra
