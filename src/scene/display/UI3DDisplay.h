#pragma once

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/events/Handlers.h"

namespace Vell {
class Camera;
class RenderTexture;
namespace UI {
class RawImage;
}
}  // namespace Vell

namespace Halcyra {

class UI3DDisplayCamera;

/// Shows a live 3D object inside a raw image of the UI. The display's camera renders only the display layer, into a
/// pooled texture that the image shows; the shown object becomes a child of the display (or of `fitScaleRoot`), and a
/// horizontal drag over the image turns it about its up axis.
///
/// Positions are local to the parents that the template gives the camera and the object, which it puts in one frame.
/// That layer must stay out of every scene camera's culling mask. An enabled display that shows something holds one
/// texture; a disabled one holds none.
class UI3DDisplay final : public Vell::Behaviour, public Vell::UI::DragHandler {
 public:
  static void Describe(Vell::TypeBuilder<UI3DDisplay>& type);

  /// The largest texture, in pixels, when the image is wider or higher than 2048.
  static constexpr int MaxResolutionX = 1800;
  static constexpr int MaxResolutionY = 1200;  ///< The largest texture height, in pixels, under the same condition.

  // Each of these shows an object: the camera's pose and the offset in local units, rotations as Euler angles in
  // degrees, the field of view in degrees. Without an image or a camera it logs an assertion failure and does nothing.
  /// Shows the object through a perspective camera at that pose, field of view and clip planes.
  void DisplayPerspective(Vell::GameObject& displayObject, Vell::Vector3 position, Vell::Vector3 rotation,
                          float fieldOfView, float nearClipPlane, float farClipPlane);
  /// A field of view of 40 and clip planes at 0.3 and 500.
  void DisplayPerspectiveSimple(Vell::GameObject& displayObject, Vell::Vector3 position, Vell::Vector3 rotation);
  /// The same, with the object moved by the offset and the camera with it.
  void DisplayPerspectiveWithOffset(Vell::GameObject& displayObject, Vell::Vector3 offset, Vell::Vector3 position,
                                    Vell::Vector3 rotation);
  /// Shows the object through an orthographic camera of that half height and clip planes; with `fitScaleRoot` the size
  /// follows its scale, and with `autoFixed` the UI's.
  void DisplayOrthographic(Vell::GameObject& displayObject, Vell::Vector3 position, Vell::Vector3 rotation,
                           float orthographicSize, float nearClipPlane, float farClipPlane);
  /// An orthographic size of 200 and clip planes at 0.3 and 200.
  void DisplayOrthographicSimple(Vell::GameObject& displayObject, Vell::Vector3 position, Vell::Vector3 rotation);
  /// Takes the pose, the projection and the clip planes of another camera.
  void Display(Vell::GameObject& displayObject, const Vell::Camera& lookCamera);
  /// Gives the shown object's renderers back and forgets it; the object stays where it is, and the texture stays.
  void ClearDisplay();

  /// The base rotation, as Euler angles in degrees; the drag turns on top of it.
  void SetRotation(Vell::Vector3 rotation);
  /// The shown object's local scale, kept for the objects shown later too.
  void SetScale(Vell::Vector3 scale);
  /// Undoes the turns of dragging.
  void ResetRotation();
  /// Degrees per pixel of horizontal drag and per second of frame time.
  void SetDragSpeed(int speed) { dragSpeed = static_cast<float>(speed); }
  void OnDrag(Vell::UI::PointerEventData& eventData) override;

  Vell::Camera* DisplayCamera() const;
  void SetDisplayCamera(Vell::Camera* value);
  Vell::Transform* FitScaleRoot() const;
  /// The object shown now; none before the first display call and after `ClearDisplay`.
  Vell::GameObject* DisplayObject() const;
  /// The pooled texture that the camera draws into and the image shows; none while disabled or before anything is
  /// shown.
  Vell::RenderTexture* DisplayTexture() const;
  UI3DDisplayCamera* DisplayCameraCtrl() const;
  float DragRotation() const { return dragRotation; }

 private:
  /// What every display call hands on.
  struct Pose {
    Vell::Vector3 offset;
    Vell::Vector3 position;
    Vell::Vector3 rotation;
    bool orthographic = false;
    float orthographicSize = 0;
    float fieldOfView = 60;
    float nearClipPlane = 0.3F;
    float farClipPlane = 1000;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Show(Vell::GameObject& object, const Pose& pose);
  /// The base rotation with the drag's turn about the rotated up axis.
  Vell::Quaternion ShownRotation() const;
  void ApplyWorldRotation() const;
  void FitOrthographicSize() const;
  void TakeTexture();
  void ReleaseTexture();
  void TakeResolution();

  Vell::Ref<Vell::UI::RawImage> displayImage;  ///< The UI image that shows the texture; without one nothing is shown.
  Vell::Ref<Vell::Camera> displayCamera;  ///< The camera that draws the shown object; without one nothing is shown.
  int displayLayer = 0;                   ///< The engine layer of the shown object, taken modulo 32.
  float dragSpeed = 10;
  Vell::Vector3 displayRotation;  ///< The base rotation of the shown object, as Euler angles in degrees.
  Vell::Vector3 displayScale = Vell::Vector3::One;  ///< The shown object's local scale.
  Vell::Ref<Vell::Transform> fitScaleRoot;          ///< A parent for the object that cancels the UI's scale.
  bool autoFixed = false;                           ///< Adapts the orthographic size to the UI's scale.
  float standScale = 0.1503516F;                    ///< The UI's world scale that `autoFixed` takes as normal.
  float scalePow = 2.5F;  ///< How strongly `autoFixed` shrinks the orthographic size on a UI scaled below `standScale`.
  float dragRotation = 0;  ///< Degrees.
  Vell::Ref<UI3DDisplayCamera> displayCameraCtrl;
  Vell::Ref<Vell::RenderTexture> displayTexture;
  Vell::Ref<Vell::GameObject> displayObject;
  Vell::Vector3 displayPosition;
  float orthographicSize = 0;    ///< As the last display call gave it, before scaling.
  int resolutionX = 512;         ///< Width of the texture in pixels; taken from the image's size once it has one.
  int resolutionY = 512;         ///< Height of the texture in pixels; taken from the image's size too.
  bool resolutionSetup = false;  ///< The size has been taken from the image.
};

}  // namespace Halcyra
