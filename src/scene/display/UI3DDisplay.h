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
  static constexpr int MaxResolutionY = 1200;

  // Each of these shows an object: the camera's pose and the offset in local units, rotations as Euler angles in
  // degrees, the field of view in degrees. Without an image or a camera it logs an assertion failure and does nothing.
  void DisplayPerspective(Vell::GameObject& displayObject, Vell::Vector3 position, Vell::Vector3 rotation,
                          float fieldOfView, float nearClipPlane, float farClipPlane);
  /// A field of view of 40 and clip planes at 0.3 and 500.
  void DisplayPerspectiveSimple(Vell::GameObject& displayObject, Vell::Vector3 position, Vell::Vector3 rotation);
  /// The same, with the object moved by the offset and the camera with it.
  void DisplayPerspectiveWithOffset(Vell::GameObject& displayObject, Vell::Vector3 offset, Vell::Vector3 position,
                                    Vell::Vector3 rotation);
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
  void SetScale(Vell::Vector3 scale);
  /// Undoes the turns of dragging.
  void ResetRotation();
  /// Degrees per pixel of horizontal drag and per second of frame time.
  void SetDragSpeed(int speed) { dragSpeed = static_cast<float>(speed); }
  void OnDrag(Vell::UI::PointerEventData& eventData) override;

  Vell::Camera* DisplayCamera() const;
  void SetDisplayCamera(Vell::Camera* value);
  Vell::Transform* FitScaleRoot() const;
  Vell::GameObject* DisplayObject() const;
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

  Vell::Ref<Vell::UI::RawImage> displayImage;
  Vell::Ref<Vell::Camera> displayCamera;
  int displayLayer = 0;  ///< The engine layer of the shown object, taken modulo 32.
  float dragSpeed = 10;
  Vell::Vector3 displayRotation;
  Vell::Vector3 displayScale = Vell::Vector3::One;
  Vell::Ref<Vell::Transform> fitScaleRoot;  ///< A parent for the object that cancels the UI's scale.
  bool autoFixed = false;                   ///< Adapts the orthographic size to the UI's scale.
  float standScale = 0.1503516F;            ///< The UI's world scale that `autoFixed` takes as normal.
  float scalePow = 2.5F;
  float dragRotation = 0;  ///< Degrees.
  Vell::Ref<UI3DDisplayCamera> displayCameraCtrl;
  Vell::Ref<Vell::RenderTexture> displayTexture;
  Vell::Ref<Vell::GameObject> displayObject;
  Vell::Vector3 displayPosition;
  float orthographicSize = 0;  ///< As the last display call gave it, before scaling.
  int resolutionX = 512;
  int resolutionY = 512;
  bool resolutionSetup = false;  ///< The size has been taken from the image.
};

}  // namespace Halcyra
