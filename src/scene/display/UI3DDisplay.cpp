/*
 * Shows one object as a picture inside the UI: a camera draws it into a temporary texture, which a
 * raw image displays. The Display variants each fill a Pose and end in Show, which takes the
 * texture, places the object and sets up the camera. The texture is given back when the component
 * is disabled or destroyed; a null displayTexture marks that, and OnEnable takes a new one if an
 * object is still set. Rotation, drag and scale changes go straight to the shown object, and
 * OnUpdate keeps the orthographic size in step with the UI scale.
 */
#include "scene/display/UI3DDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/application/Time.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/RawImage.h"
#include "scene/display/UI3DDisplayCamera.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// An image larger than this on either side is shrunk to fit the largest texture.
constexpr int shrinkAbove = 2048;

/// One axis of a local scale that cancels the parents' scale; an axis that they scale to nothing stays at 1.
float Cancelling(float wanted, float parents) { return parents == 0 ? 1 : wanted / parents; }

}  // namespace

void UI3DDisplay::DisplayPerspective(GameObject& object, Vector3 position, Vector3 rotation, float fieldOfView,
                                     float nearClipPlane, float farClipPlane) {
  Show(object, {.position = position,
                .rotation = rotation,
                .fieldOfView = fieldOfView,
                .nearClipPlane = nearClipPlane,
                .farClipPlane = farClipPlane});
}

void UI3DDisplay::DisplayPerspectiveSimple(GameObject& object, Vector3 position, Vector3 rotation) {
  DisplayPerspective(object, position, rotation, 40, 0.3F, 500);
}

// The offset is added to the local position of both the object and the camera, while position
// moves the camera only.
void UI3DDisplay::DisplayPerspectiveWithOffset(GameObject& object, Vector3 offset, Vector3 position, Vector3 rotation) {
  Show(object, {.offset = offset,
                .position = position,
                .rotation = rotation,
                .fieldOfView = 40,
                .nearClipPlane = 0.3F,
                .farClipPlane = 500});
}

void UI3DDisplay::DisplayOrthographic(GameObject& object, Vector3 position, Vector3 rotation, float size,
                                      float nearClipPlane, float farClipPlane) {
  Show(object, {.position = position,
                .rotation = rotation,
                .orthographic = true,
                .orthographicSize = size,
                .fieldOfView = 60,
                .nearClipPlane = nearClipPlane,
                .farClipPlane = farClipPlane});
}

void UI3DDisplay::DisplayOrthographicSimple(GameObject& object, Vector3 position, Vector3 rotation) {
  DisplayOrthographic(object, position, rotation, 200, 0.3F, 200);
}

// Copies the lens and the local pose of lookCamera, which is only read. The pose is applied in the
// display camera's own parent space, so it fits when both cameras sit under matching parents.
void UI3DDisplay::Display(GameObject& object, const Camera& lookCamera) {
  const Transform& look = lookCamera.GetTransform();
  Show(object, {.position = look.LocalPosition(),
                .rotation = look.LocalEulerAngles(),
                .orthographic = lookCamera.Orthographic(),
                .orthographicSize = lookCamera.OrthographicSize(),
                .fieldOfView = lookCamera.FieldOfView(),
                .nearClipPlane = lookCamera.NearClip(),
                .farClipPlane = lookCamera.FarClip()});
}

// Only the object is let go. The texture is kept until the component is disabled, and with no
// object a later OnEnable takes no new one.
void UI3DDisplay::ClearDisplay() {
  if (displayCameraCtrl) displayCameraCtrl->SetDisplayObject(nullptr);
  displayObject = nullptr;
}

void UI3DDisplay::SetRotation(Vector3 rotation) {
  displayRotation = rotation;
  ApplyWorldRotation();
}

void UI3DDisplay::SetScale(Vector3 scale) {
  // Stored as well as applied, so a scale set while nothing is shown is used by the next Show.
  displayScale = scale;
  if (displayObject) displayObject->GetTransform().SetLocalScale(scale);
}

void UI3DDisplay::ResetRotation() {
  // Drops only what dragging added; displayRotation stays.
  dragRotation = 0;
  ApplyWorldRotation();
}

void UI3DDisplay::OnDrag(UI::PointerEventData& eventData) {
  // A dragSpeed of zero or less turns dragging off.
  if (!displayObject || dragSpeed <= 0) return;
  // A drag to the right lowers the angle: a delta of 10 at dragSpeed 5 in a frame of 0.02 s
  // changes it by -1 degree.
  dragRotation -= eventData.delta.x * dragSpeed * Time::DeltaTime();
  ApplyWorldRotation();
}

Camera* UI3DDisplay::DisplayCamera() const { return displayCamera.Get(); }

void UI3DDisplay::SetDisplayCamera(Camera* value) { displayCamera = value; }

Transform* UI3DDisplay::FitScaleRoot() const { return fitScaleRoot.Get(); }

GameObject* UI3DDisplay::DisplayObject() const { return displayObject.Get(); }

RenderTexture* UI3DDisplay::DisplayTexture() const { return displayTexture.Get(); }

UI3DDisplayCamera* UI3DDisplay::DisplayCameraCtrl() const { return displayCameraCtrl.Get(); }

void UI3DDisplay::OnCreate() {
  if (!displayImage) displayImage = GetComponent<UI::RawImage>();
  // An object is already set when Show ran before creation, and hiding the image and camera now
  // would undo that.
  if (displayObject) return;
  if (displayImage) displayImage->SetEnabled(false);
  if (displayCamera) {
    displayCamera->SetEnabled(false);
    displayCameraCtrl = displayCamera->GetGameObject().GetOrAddComponent<UI3DDisplayCamera>();
  }
}

void UI3DDisplay::OnEnable() {
  // Nothing is shown yet without an object, and a texture that Show has already taken is kept.
  if (!displayObject || displayTexture) return;
  TakeTexture();
  if (displayImage) {
    displayImage->SetTexture(displayTexture);
    displayImage->SetEnabled(true);
  }
  if (displayCamera) {
    displayCamera->SetTargetTexture(displayTexture);
    displayCamera->SetEnabled(true);
  }
}

void UI3DDisplay::OnUpdate() { FitOrthographicSize(); }

// Keeps displayObject, so that OnEnable can bring the same picture back with a new texture.
void UI3DDisplay::OnDisable() {
  if (!displayTexture) return;
  ReleaseTexture();
  if (displayImage) displayImage->SetEnabled(false);
  if (displayCamera) displayCamera->SetEnabled(false);
}

void UI3DDisplay::OnDestroy() {
  // The texture is already null when OnDisable has released it, so it is not given back twice.
  if (displayTexture) {
    ReleaseTexture();
    if (displayCamera) displayCamera->SetEnabled(false);
  }
  if (displayCameraCtrl) displayCameraCtrl->SetDisplayObject(nullptr);
}

void UI3DDisplay::Show(GameObject& object, const Pose& pose) {
  if (!Log::Assert(displayImage && displayCamera, "A UI3DDisplay needs its raw image and its camera.")) return;
  displayObject = object;
  // A second Show reuses the texture, so changing the object neither measures the image nor takes
  // another texture.
  if (!displayTexture) {
    TakeTexture();
    displayImage->SetTexture(displayTexture);
    displayCamera->SetTargetTexture(displayTexture);
  }

  // The mask keeps the layer within 0 to 31, so 33 counts as 1.
  displayCamera->SetCullingMask(Layers::Mask(displayLayer & 31));
  displayCamera->SetEnabled(true);
  displayCamera->GetGameObject().SetActive(true);
  if (!displayCameraCtrl) {
    displayCameraCtrl = displayCamera->GetGameObject().GetOrAddComponent<UI3DDisplayCamera>();
  }
  displayCameraCtrl->SetDisplayObject(&object);
  displayCameraCtrl->SetDisplayLayer(displayLayer);
  displayImage->SetEnabled(true);

  // Set to one before LossyScale is read further down; otherwise the correction from the last Show
  // would be counted into the new one.
  if (fitScaleRoot) fitScaleRoot->SetLocalScale(Vector3::One);
  Transform& shown = object.GetTransform();
  shown.SetParent(fitScaleRoot ? fitScaleRoot.Get() : &GetTransform());
  shown.SetLocalPose({}, Quaternion::Identity, Vector3::One);

  displayCamera->SetOrthographic(pose.orthographic);
  displayCamera->SetOrthographicSize(pose.orthographicSize);
  displayCamera->SetFieldOfView(pose.fieldOfView);
  displayCamera->SetNearClip(pose.nearClipPlane);
  displayCamera->SetFarClip(pose.farClipPlane);
  // Kept apart from the camera's own value, which FitOrthographicSize overwrites with a scaled
  // one. Scaling that result again each frame would make it drift.
  orthographicSize = pose.orthographicSize;

  shown.SetLocalRotation(ShownRotation());
  shown.SetLocalScale(displayScale);
  // SetLocalPose above has zeroed the local position, so this comes to the offset alone.
  displayPosition = pose.offset + shown.LocalPosition();
  shown.SetLocalPosition(displayPosition);

  Transform& cameraPlace = displayCamera->GetTransform();
  displayCamera->GetGameObject().SetLayer(0);
  cameraPlace.SetLocalPosition(pose.position + displayPosition);
  cameraPlace.SetLocalRotation(Quaternion::Euler(pose.rotation));

  if (fitScaleRoot) {
    const Vector3 own = GetTransform().LocalScale();
    // With the root at one, this is the scale that its parents give it. An own x of 1 under a
    // parents' x of 0.5 sets the root to 2, and 2 * 0.5 is 1 again.
    const Vector3 parents = fitScaleRoot->LossyScale();
    fitScaleRoot->SetLocalScale(
        {Cancelling(own.x, parents.x), Cancelling(own.y, parents.y), Cancelling(own.z, parents.z)});
  }
  // Runs last, because it reads the root scale that was just set.
  FitOrthographicSize();
}

Quaternion UI3DDisplay::ShownRotation() const {
  const Quaternion base = Quaternion::Euler(displayRotation);
  return base * Quaternion::AngleAxis(dragRotation, base * Vector3::Up);
}

void UI3DDisplay::ApplyWorldRotation() const {
  // Written as a world rotation, so the turns of the parents do not add to it.
  if (displayObject) displayObject->GetTransform().SetRotation(ShownRotation());
}

void UI3DDisplay::FitOrthographicSize() const {
  // Without a fit root the camera keeps the size that Show gave it.
  if (!fitScaleRoot || !displayCamera) return;
  const float fitted = orthographicSize * fitScaleRoot->LocalScale().x;
  if (!autoFixed) {
    displayCamera->SetOrthographicSize(fitted);
    return;
  }
  const Transform* parent = GetTransform().Parent();
  const float uiScale = parent ? parent->LossyScale().x : 1;
  // With standScale 1, uiScale 0.25 and scalePow 0.5 the factor is 0.25 to the power 0.5, which is
  // 0.5. Half the orthographic size makes the object twice as large in the picture, which offsets
  // part of the UI's shrinking.
  if (displayCamera->Orthographic() && standScale > uiScale) {
    displayCamera->SetOrthographicSize(fitted * std::pow(uiScale / standScale, scalePow));
  }
}

void UI3DDisplay::TakeTexture() {
  TakeResolution();
  // Sides below 1 are raised to 1, which covers a resolution that is still zero because the image
  // had no size to measure.
  RenderTextureDescriptor descriptor{.width = std::max(1, resolutionX),
                                     .height = std::max(1, resolutionY),
                                     .depthBits = 32,
                                     .format = RenderTextureFormat::ARGB32,
                                     .mipmaps = false};
  displayTexture = RenderTexture::GetTemporary(descriptor);
}

void UI3DDisplay::ReleaseTexture() {
  RenderTexture::ReleaseTemporary(displayTexture);
  // Cleared only where this texture is still in place, so another one set in the meantime is left
  // alone.
  if (displayImage && displayImage->GetTexture() == displayTexture) displayImage->SetTexture(nullptr);
  if (displayCamera && displayCamera->TargetTexture() == displayTexture) displayCamera->SetTargetTexture(nullptr);
  // Nulled last, as the two checks above compare against it.
  displayTexture = nullptr;
}

void UI3DDisplay::TakeResolution() {
  // A successful measurement is made once. Later textures use the same resolution even if the
  // image changes size.
  if (resolutionSetup || !displayImage) return;
  displayImage->SetEnabled(true);
  const Rect area = displayImage->GetRectTransform().LocalRect();
  // Held in 64 bits so that the products below cannot overflow, even for very large images.
  int64_t width = Math::FloorToInt(area.width);
  int64_t height = Math::FloorToInt(area.height);
  // Until the image has a size, the texture keeps the one it has, and the next texture asks again.
  if (width < 1 || height < 1) return;
  resolutionSetup = true;
  // The limit for shrinking lies above the size shrunk to: 2048 x 1000 is kept whole, while 2049 x
  // 1000 becomes 1800 x 878.
  if (width > shrinkAbove || height > shrinkAbove) {
    // Divided by the larger of width / 1800 and height / 1200, in whole numbers so that the long side is exact.
    if (width * MaxResolutionY >= height * MaxResolutionX) {
      // The lower bound matters for thin strips: 10000 x 2 gives 3600 / 10000, which is 0 in whole
      // numbers and is raised to 1.
      height = std::max<int64_t>(1, height * MaxResolutionX / width);
      width = MaxResolutionX;
    } else {
      // A 3000 x 3000 image comes here, as 3000 * 1200 is less than 3000 * 1800, and becomes 1200
      // x 1200.
      width = std::max<int64_t>(1, width * MaxResolutionY / height);
      height = MaxResolutionY;
    }
  }
  resolutionX = static_cast<int>(std::min<int64_t>(width, Texture::MaxSize));
  resolutionY = static_cast<int>(std::min<int64_t>(height, Texture::MaxSize));
}

// The registered names are strings of their own, so renaming a member in C++ leaves the name it is
// registered under unchanged.
void UI3DDisplay::Describe(TypeBuilder<UI3DDisplay>& type) {
  type.Field("displayImage", &UI3DDisplay::displayImage)
      .Field("displayCamera", &UI3DDisplay::displayCamera)
      .Field("displayLayer", &UI3DDisplay::displayLayer)
      .Field("dragSpeed", &UI3DDisplay::dragSpeed)
      .Field("displayRotation", &UI3DDisplay::displayRotation)
      .Field("displayScale", &UI3DDisplay::displayScale)
      .Field("fitScaleRoot", &UI3DDisplay::fitScaleRoot)
      .Field("autoFixed", &UI3DDisplay::autoFixed)
      .Field("standScale", &UI3DDisplay::standScale)
      .Field("scalePow", &UI3DDisplay::scalePow)
      .Field("resolutionX", &UI3DDisplay::resolutionX)
      .Field("resolutionY", &UI3DDisplay::resolutionY)
      .Constant("MaxResolutionX", MaxResolutionX)
      .Constant("MaxResolutionY", MaxResolutionY)
      .Method("Display", &UI3DDisplay::Display)
      .Method("DisplayPerspective", &UI3DDisplay::DisplayPerspective)
      .Method("DisplayPerspectiveSimple", &UI3DDisplay::DisplayPerspectiveSimple)
      .Method("DisplayPerspectiveWithOffset", &UI3DDisplay::DisplayPerspectiveWithOffset)
      .Method("DisplayOrthographic", &UI3DDisplay::DisplayOrthographic)
      .Method("DisplayOrthographicSimple", &UI3DDisplay::DisplayOrthographicSimple)
      .Method("ClearDisplay", &UI3DDisplay::ClearDisplay)
      .Method("SetRotation", &UI3DDisplay::SetRotation)
      .Method("SetScale", &UI3DDisplay::SetScale)
      .Method("ResetRotation", &UI3DDisplay::ResetRotation)
      .Method("SetDragSpeed", &UI3DDisplay::SetDragSpeed)
      .Method("OnDrag", &UI3DDisplay::OnDrag)
      .Property("DisplayCamera", &UI3DDisplay::DisplayCamera, &UI3DDisplay::SetDisplayCamera)
      .Property("FitScaleRoot", &UI3DDisplay::FitScaleRoot)
      .Property("DisplayObject", &UI3DDisplay::DisplayObject)
      .Property("DisplayTexture", &UI3DDisplay::DisplayTexture)
      .Property("DragRotation", &UI3DDisplay::DragRotation);
}

}  // namespace Halcyra
