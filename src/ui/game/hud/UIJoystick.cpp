/*
 * Turns touch gestures into a knob position and into events that carry its offset. On creation it
 * finds its parts and subscribes to one of two gesture families, chosen by mode. A begin gesture
 * must pass the placement test before its finger becomes the holder; later drag and end gestures
 * count only from that finger. The frame update repeats the offset at intervals while the stick is
 * held, and the late update recentres the knob while it is free. A drag's end, a cancel and a
 * scene change all go through one release routine.
 */
#include "ui/game/hud/UIJoystick.h"

#include <cmath>
#include <numbers>

#include "engine/application/Time.h"
#include "engine/input/Gestures.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/canvas/Canvas.h"

namespace Halcyra {

using namespace Vell;
using UI::RectTransform;
using UI::ScreenPoints;

namespace {

Ref<RectTransform> ChildRect(const Transform& parent, std::string_view name) {
  Transform* child = parent.Find(name);
  return child ? Ref(RectTransform::Of(child->GetGameObject())) : Ref<RectTransform>();
}

/// The stick's event, which a script adds listeners to; assigning a function to it replaces all that it holds.
template <auto member>
auto& EventOf(UIJoystick& stick) {
  return stick.*member;
}

template <auto member>
void ReplaceEvent(UIJoystick& stick,
                  const typename std::remove_reference_t<decltype(stick.*member)>::Handler& callback) {
  (stick.*member).Clear();
  // An empty function just leaves the event without listeners.
  if (callback) (stick.*member).Add(callback);
}

}  // namespace

void UIJoystick::OnCreate() {
  canvas = UI::Canvas::Of(GetTransform());
  // Parts already assigned win; the lookup by name only fills gaps.
  if (!thumb) thumb = ChildRect(GetTransform(), "thumb");
  if (!bg) bg = ChildRect(GetTransform(), "bg");
  // Drag positions are measured in this parent's space, the same space the knob's local position
  // uses.
  if (thumb && thumb->Parent()) thrumParent = RectTransform::Of(thumb->Parent()->GetGameObject());
  if (mode == JoystickMode::Dynamic && isAutoFade) ShowVisibleRoot(false);

  // Handlers run through the component's handle, so that a gesture raised while it dies finds nothing to call.
  const Ref<UIJoystick> self(*this);
  // The mode is read once here to pick the gestures; the other two modes react to plain touches,
  // so the stick is taken without a swipe.
  const bool swipes = mode == JoystickMode::Dynamic;
  beginSubscription = (swipes ? Gestures::SwipeStart() : Gestures::TouchStart()).Add([self](const Gesture& gesture) {
    if (self) self->OnDragBeginHandler(gesture);
  });
  dragSubscription = (swipes ? Gestures::Swipe() : Gestures::TouchDown()).Add([self](const Gesture& gesture) {
    if (self) self->OnDragHandler(gesture);
  });
  endSubscription = (swipes ? Gestures::SwipeEnd() : Gestures::TouchUp()).Add([self](const Gesture& gesture) {
    if (self) self->OnDragEndHandler(gesture);
  });
  cancelSubscription = Gestures::Cancel().Add([self](const Gesture& gesture) {
    if (self) self->OnDragCancel(gesture);
  });
  sceneSubscription = SceneManager::ActiveSceneChanged().Add(
      [self](const SceneManager::SceneRef& from, const SceneManager::SceneRef& to) {
        if (self) self->OnChangeScene(from, to);
      });
}

void UIJoystick::OnStart() {
  if (visibleRoot) {
    const Vector3 position = visibleRoot->GetTransform().LocalPosition();
    // The resting place, to which a release returns a root that a touch has moved.
    localPos = {position.x, position.y};
  }
}

void UIJoystick::OnDestroy() {
  beginSubscription.Reset();
  dragSubscription.Reset();
  endSubscription.Reset();
  cancelSubscription.Reset();
  sceneSubscription.Reset();
}

Camera* UIJoystick::EventCamera() const { return canvas ? canvas->EventCamera() : nullptr; }

void UIJoystick::ShowVisibleRoot(bool shown) const {
  if (visibleRoot) visibleRoot->SetActive(shown);
}

void UIJoystick::OnDragBeginHandler(const Gesture& gesture) {
  if (!thumb) return;
  // While one finger holds the stick, a second one is ignored.
  if (isTouched && fingerIndex != gesture.fingerIndex) return;
  if (isAutoFade) ShowVisibleRoot(true);
  // The same finger can begin again without an end having arrived; listeners then get the old
  // drag's end first, so that begins and ends stay paired.
  if (IsHeldBy(gesture.fingerIndex)) {
    OnDragEnd.Invoke(offset.x, offset.y);
    offset = Vector2::Zero;
  }
  if (!Place(gesture.startPosition)) return;
  isTouched = true;
  fingerIndex = gesture.fingerIndex;
  OnIsTouched.Invoke(true, fingerIndex);
  // Counting starts at the take, so the first drag update comes a full interval later.
  lastEventTime = Time::GameTime();
  // The offset is still zero here, since a release and the restart above both clear it.
  OnDragBegin.Invoke(offset.x, offset.y);
}

// Either moves the root to the touch or, where it must stay, checks that the touch falls inside
// its rectangle. In `LocalDynamic` mode with a range of 380, a touch at (300, 200) moves the root,
// while one at (400, 200) has to hit it where it stands.
bool UIJoystick::Place(Vector2 screenPoint) {
  if (!visibleRoot) return false;
  const bool inRange = screenPoint.x <= dynamicRange && screenPoint.y <= dynamicRange;
  const bool moves = mode == JoystickMode::Dynamic || (mode == JoystickMode::LocalDynamic && inRange);
  RectTransform& root = RectTransform::Of(*visibleRoot);
  if (!moves) {
    const auto local = ScreenPoints::ToLocal(root, screenPoint, EventCamera());
    return local && root.LocalRect().Contains(*local);
  }
  Transform* parent = root.Parent();
  if (!parent) return false;
  // Converted into the space of the root's parent, because the result becomes the root's local
  // position.
  const auto local = ScreenPoints::ToLocal(RectTransform::Of(parent->GetGameObject()), screenPoint, EventCamera());
  if (!local) return false;
  root.SetLocalPosition({local->x, local->y, 0});
  return true;
}

void UIJoystick::OnDragHandler(const Gesture& gesture) {
  if (!IsHeldBy(gesture.fingerIndex) || !thumb || !thrumParent) return;
  const auto local = ScreenPoints::ToLocal(*thrumParent, gesture.position, EventCamera());
  if (!local) return;
  Vector2 knob = *local;
  const float distance = knob.Magnitude();
  // Shortens the vector to the radius and keeps its direction: with radius 80, a finger at (120,
  // 160) is 200 away and puts the knob at (48, 64).
  if (distance > radius) knob = {knob.x * radius / distance, knob.y * radius / distance};
  thumb->SetLocalPosition({knob.x, knob.y, 0});
  offset = knob;
  if (rotateBG && bg) {
    const float degrees = std::atan2(knob.y, knob.x) * 180 / std::numbers::pi_v<float>;
    // The 90 degrees make a knob pulled straight down, at -90, leave the ring unturned; one pulled
    // right turns it by 90.
    bg->SetLocalEulerAngles({0, 0, degrees + 90});
  }
}

void UIJoystick::OnDragEndHandler(const Gesture& gesture) {
  if (!IsHeldBy(gesture.fingerIndex)) return;
  // Raised before the release, which clears the offset that listeners are to receive.
  OnDragEnd.Invoke(offset.x, offset.y);
  Release(true);
}

// Unlike an end, a cancel does not compare fingers, raises no drag-end event and leaves the root
// where it is.
void UIJoystick::OnDragCancel(const Gesture& /*gesture*/) { Release(false); }

void UIJoystick::OnChangeScene(const SceneManager::SceneRef& /*from*/, const SceneManager::SceneRef& /*to*/) {
  if (isTouched) Release(true);
}

void UIJoystick::Release(bool restorePosition) {
  // Holder and finger are cleared before the event, so a listener that asks the stick already
  // finds it free.
  isTouched = false;
  fingerIndex = -1;
  OnIsTouched.Invoke(false, -1);
  offset = Vector2::Zero;
  if (mode == JoystickMode::Dynamic && isAutoFade) ShowVisibleRoot(false);
  // In `Fixed` mode a touch never moves the root, so there is nothing to put back.
  if (restorePosition && mode != JoystickMode::Fixed && visibleRoot) {
    visibleRoot->GetTransform().SetLocalPosition({localPos.x, localPos.y, 0});
  }
}

void UIJoystick::OnUpdate() {
  if (!isTouched) return;
  const float now = Time::GameTime();
  if (now >= lastEventTime + eventInterval) {
    // The next interval runs from this frame, not from the time it was due, so a long frame yields
    // one event and no burst.
    lastEventTime = now;
    OnDragUpdate.Invoke(offset.x, offset.y);
  }
}

// Recentring happens here in each free frame, which is why the release does not touch the knob or
// the ring itself.
void UIJoystick::OnLateUpdate() {
  if (isTouched) return;
  if (thumb) thumb->SetLocalPosition(Vector3::Zero);
  if (rotateBG && bg) bg->SetLocalRotation(Quaternion::Identity);
}

void UIJoystick::Describe(TypeBuilder<UIJoystick>& type) {
  using Self = UIJoystick;
  type.Field("radius", &Self::radius)
      .Field("visibleRoot", &Self::visibleRoot)
      .Field("thumb", &Self::thumb)
      .Field("bg", &Self::bg)
      .Field("mode", &Self::mode)
      .Field("eventInterval", &Self::eventInterval)
      .Field("rotateBG", &Self::rotateBG)
      .Field("isAutoFade", &Self::isAutoFade)
      .Field("dynamicRange", &Self::dynamicRange)
      .Method("AddDragBeginListener", &Self::AddDragBeginListener)
      .Method("AddDragUpdateListener", &Self::AddDragUpdateListener)
      .Method("AddDragEndListener", &Self::AddDragEndListener)
      .Method("AddIsTouchedListener", &Self::AddIsTouchedListener)
      .Method("SetDynamicRange", &Self::SetDynamicRange)
      // A script may add to an event, or assign a function in place of all it holds.
      .Property("OnDragBegin", &EventOf<&Self::OnDragBegin>, &ReplaceEvent<&Self::OnDragBegin>)
      .Property("OnDragUpdate", &EventOf<&Self::OnDragUpdate>, &ReplaceEvent<&Self::OnDragUpdate>)
      .Property("OnDragEnd", &EventOf<&Self::OnDragEnd>, &ReplaceEvent<&Self::OnDragEnd>)
      .Property("OnIsTouched", &EventOf<&Self::OnIsTouched>, &ReplaceEvent<&Self::OnIsTouched>)
      .Property("IsTouched", &Self::IsTouched)
      .Property("FingerIndex", &Self::FingerIndex)
      .Property("Offset", &Self::Offset)
      .Property("Mode", &Self::Mode);
}

}  // namespace Halcyra
