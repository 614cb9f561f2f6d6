#pragma once

#include "engine/base/Event.h"
#include "engine/base/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/SceneManager.h"

namespace Vell {
class Camera;
struct Gesture;
namespace UI {
class Canvas;
class RectTransform;
}  // namespace UI
}  // namespace Vell

namespace Halcyra {

/// Where the stick stands when a finger takes it.
enum class JoystickMode {
  Fixed = 0,         ///< Where it was laid out; a touch must begin on its visible root.
  Dynamic = 1,       ///< Wherever the touch begins, following swipes.
  LocalDynamic = 2,  ///< Where the touch begins when that is in the lower-left square of `dynamicRange` pixels.
};

/// The on-screen movement stick. One finger at a time holds it; its knob follows that finger within `radius` of the
/// stick's centre, and the knob's offset goes to the scripts when the touch begins, every `eventInterval` seconds of
/// game time while it lasts, and when it ends. The knob's parent is the stick's centre; offsets are in its units.
class UIJoystick final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<UIJoystick>& type);

  /// (x, y): the knob's offset.
  using OffsetEvent = Vell::Event<float, float>;
  /// (`touched`, `finger`): whether a finger holds the stick now, and which; -1 once free.
  using TouchedEvent = Vell::Event<bool, int>;

  /// Adds a listener that gets the knob's offset when a finger takes the stick.
  void AddDragBeginListener(const OffsetEvent::Handler& callback) { OnDragBegin.Add(callback); }
  /// Adds a listener that gets the knob's offset every `eventInterval` seconds while a finger holds the stick.
  void AddDragUpdateListener(const OffsetEvent::Handler& callback) { OnDragUpdate.Add(callback); }
  /// Adds a listener that gets the knob's last offset when the finger lets go.
  void AddDragEndListener(const OffsetEvent::Handler& callback) { OnDragEnd.Add(callback); }
  /// Adds a listener that gets whether a finger holds the stick and which, -1 once free, each time that changes.
  void AddIsTouchedListener(const TouchedEvent::Handler& callback) { OnIsTouched.Add(callback); }
  void SetDynamicRange(float pixels) { dynamicRange = pixels; }

  /// Whether a finger holds the stick now.
  bool IsTouched() const { return isTouched; }
  /// The finger that holds the stick; -1 while it is free.
  int FingerIndex() const { return fingerIndex; }
  /// The knob's offset from the centre while a drag runs; zero otherwise.
  Vell::Vector2 Offset() const { return offset; }
  /// Where the stick stands when a finger takes it; `Fixed` unless set.
  JoystickMode Mode() const { return mode; }

  // The gesture handlers; the stick subscribes them itself.
  void OnDragBeginHandler(const Vell::Gesture& gesture);
  void OnDragHandler(const Vell::Gesture& gesture);
  void OnDragEndHandler(const Vell::Gesture& gesture);
  void OnDragCancel(const Vell::Gesture& gesture);
  void OnChangeScene(const Vell::SceneManager::SceneRef& from, const Vell::SceneManager::SceneRef& to);

  OffsetEvent OnDragBegin;   ///< Raised with the knob's offset when a finger takes the stick.
  OffsetEvent OnDragUpdate;  ///< Raised with the knob's offset every `eventInterval` seconds while a finger holds it.
  OffsetEvent OnDragEnd;     ///< Raised with the knob's last offset when the finger lets go.
  TouchedEvent OnIsTouched;  ///< Raised when a finger takes the stick or lets it go.

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  bool IsHeldBy(int finger) const { return isTouched && fingerIndex == finger; }
  /// Takes a touch that begins at that screen point; false when it does not take the stick.
  bool Place(Vell::Vector2 screenPoint);
  /// Lets go after a drag's end, a scene change or a cancel.
  void Release(bool restorePosition);
  void ShowVisibleRoot(bool shown) const;
  Vell::Camera* EventCamera() const;

  float radius = 80;  ///< The knob's farthest distance from the centre, in the units of the knob's parent.
  /// The object that shows the stick, and in `Fixed` mode the area a touch must begin on; without one no touch takes
  /// the stick.
  Vell::Ref<Vell::GameObject> visibleRoot;
  Vell::Ref<Vell::UI::RectTransform> thumb;  ///< The knob; the child "thumb" when not set.
  Vell::Ref<Vell::UI::RectTransform> bg;     ///< The ring; the child "bg" when not set.
  JoystickMode mode = JoystickMode::Fixed;
  float eventInterval = 0.1F;  ///< Seconds of game time between drag updates.
  bool rotateBG = false;       ///< Turns the ring toward the knob.
  bool isAutoFade = false;     ///< In `Dynamic` mode, shows the visible root only while held.
  float dynamicRange = 380;    ///< In `LocalDynamic` mode, the side of the lower-left square, in screen pixels.

  Vell::Ref<Vell::UI::Canvas> canvas;
  Vell::Ref<Vell::UI::RectTransform> thrumParent;
  bool isTouched = false;
  float lastEventTime = 0;
  Vell::Vector2 offset;
  Vell::Vector2 localPos;
  int fingerIndex = -1;

  Vell::Subscription beginSubscription;
  Vell::Subscription dragSubscription;
  Vell::Subscription endSubscription;
  Vell::Subscription cancelSubscription;
  Vell::Subscription sceneSubscription;
};

}  // namespace Halcyra
