/*
 * Spawns a playable test character and turns keys, gestures and immediate-mode buttons into calls
 * on its mover and follow camera. OnCreate sets things up in order: InitActor fills the player,
 * the mover and the gesture subscriptions, and the shadow projector and scene optimiser then need
 * the player. Three flags, isFly, isFlyUp and isFlyDown, decide which input is accepted, and the
 * height tweens end the rising and landing phases when they complete. Derived drivers supply the
 * templates and the reactions to moves through virtual methods.
 */
#include "devtools/scene/SceneTestDriver.h"

#include <cmath>

#include "actors/movement/MoveableObject.h"
#include "actors/render/ActorRender.h"
#include "core/layers/GameLayers.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Strings.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiLayout.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/window/Screen.h"
#include "scene/camera/CameraFollow.h"
#include "scene/optimiser/SceneOptimizeMgr.h"
#include "scene/reflections/ShadowProjector.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr float turnSpeed = 10;
constexpr float stepLength = 8;  ///< How far ahead a key move aims.
constexpr float walkSpeed = 5;
constexpr float flySpeed = 15;
constexpr float flightSeconds = 1;
constexpr float heightStepSeconds = 0.2F;
constexpr float heightStep = 2;

// A key and the stick input it stands for: fx is to the right and fy is forward, both relative to
// the camera.
struct KeyMove {
  KeyCode key;
  float fx, fy;
};
constexpr KeyMove keyMoves[] = {{KeyCode::W, 0, 1}, {KeyCode::S, 0, -1}, {KeyCode::A, -1, 0}, {KeyCode::D, 1, 0}};

}  // namespace

// The suffix is optional and matched by case; whatever remains must parse as a 64-bit integer.
// "1201001.prefab" and "1201001" both give 1201001, while "hero.prefab" logs the full name and
// gives none.
std::optional<int64_t> SceneTestDriver::CharacterNumber(const std::string& asset) {
  constexpr std::string_view suffix = ".prefab";
  std::string_view name = asset;
  if (name.ends_with(suffix)) name.remove_suffix(suffix.size());
  std::optional<int64_t> number = Strings::ParseInt64(name);
  if (!number) Log::Error("[SceneTestDriver] {} names no character number", asset);
  return number;
}

void SceneTestDriver::OnCreate() {
  SceneOptimizeMgr::StaticBatch();
  InitActor();
  // InitActor leaves the player empty when its template does not load, and both steps below need
  // the character's transform.
  if (!player) return;
  InitShadowProjector();
  SceneOptimizeMgr::SetCenterPoint(player->GetTransform());
}

// Ends the gesture subscriptions made in InitActor. Their callbacks also test their reference to
// the driver before using it.
void SceneTestDriver::OnDestroy() {
  swipe.Reset();
  pinch.Reset();
  tap.Reset();
}

void SceneTestDriver::InitActor() {
  // The rig is spawned before Camera::Main is looked up below, so a camera that comes with it can
  // be found there. A rig that fails to load does not stop the character from being spawned.
  if (const Ref<GameObject> rig = LoadTemplate("scenes_prefab", "CameraFollow.prefab")) Instantiate(rig, nullptr);
  actorAsset = ActorToSpawn();
  const Ref<GameObject> actor = LoadTemplate(actorAsset.BundleName(), actorAsset.AssetName());
  // Returning here leaves the mover empty and the gestures unsubscribed. Keys and flight buttons
  // test the mover or the player, so they then do nothing.
  if (!actor) return;
  player = Instantiate(actor, nullptr);
  if (auto* render = player->GetComponent<ActorRender>()) render->SetIsCastShadow(true);
  animator = player->GetComponentInChildren<Animator>();
  moveable = player->GetOrAddComponent<MoveableObject>();
  // The character must be placed before the ground is measured: GroundHeight({}) refers to the
  // mover's own position.
  moveable->SetPosition(GetTransform().Position());
  curFlyHeight = GroundHeight({});
  // Over no walkable ground the character flies where it stands.
  if (std::isinf(curFlyHeight)) curFlyHeight = player->GetTransform().Position().y;
  // The callbacks hold a reference that tests false once the driver is gone, so a move or gesture
  // that ends late does not call into a destroyed object.
  const Ref<SceneTestDriver> self = this;
  moveable->SetMoveCallback([self](int /*code*/) {
    if (self) self->OnMoveEnded();
  });
  // Called after the animator and the mover are set, so an override can use both.
  if (animator) GiveController();
  if (Camera* camera = Camera::Main()) {
    if (auto* follow = camera->GetComponentInParent<CameraFollow>()) {
      follow->SetTarget(player->GetTransform());
      // Called after the target is set, since it is that target the camera has to catch up with.
      follow->SyncImmediate();
      cameraFollow = follow;
    }
  }
  // The engine recognises gestures by itself: there is no library object to make.
  swipe = Gestures::Swipe().Add([self](const Gesture& gesture) {
    if (self) self->OnSwipe(gesture);
  });
  pinch = Gestures::Pinch().Add([self](const Gesture& gesture) {
    if (self) self->OnPinch(gesture);
  });
  tap = Gestures::Tap().Add([self](const Gesture& gesture) {
    if (self) self->OnSimpleTap(gesture);
  });
}

void SceneTestDriver::InitShadowProjector() {
  const Ref<GameObject> projector = LoadTemplate("misc/projector_prefab", "HardShadowProjector.prefab");
  if (!projector || !player) return;
  const Ref<GameObject> placed = Instantiate(projector, nullptr);
  if (auto* shadow = placed->GetComponentInChildren<ShadowProjector>()) shadow->SetTarget(player->GetTransform());
}

// Minus infinity is the "no walkable ground" answer, also given when there is no mover. Callers
// test it with std::isinf before using the value as a height.
float SceneTestDriver::GroundHeight(Vector3 position) const {
  return moveable ? moveable->Height(GameLayers::Walkable(), position) : -Math::Infinity;
}

void SceneTestDriver::OnUpdate() {
  if (!moveable) return;
  // Each held key makes its own call, in table order. W and D together give (0, 1) and then (1,
  // 0), not one diagonal input.
  for (const KeyMove& move : keyMoves) {
    if (Input::IsKeyHeld(move.key)) OnJoystickUpdate(move.fx, move.fy);
  }
}

void SceneTestDriver::OnJoystickUpdate(float fx, float fy) {
  // Keys still steer in level flight, when only isFly is set. They are ignored while a height
  // tween is lifting or landing the character.
  if (isFlyUp || isFlyDown || !moveable || !player || !Camera::Main()) return;
  Vector2 direction = ActuallyMoveDir(fx, fy);
  // The flattened camera heading gets shorter as the camera tilts, so it is normalised to keep the
  // step at 8 units. With the camera pitched 60 degrees down, the length is 0.5 before this line
  // and 1 after it. A vector too short to give a direction becomes zero, which avoids dividing by
  // almost nothing and leaves the target at the current position.
  direction = direction.Magnitude() > 1e-5F ? direction.Normalized() : Vector2::Zero;
  const Vector3 position = player->GetTransform().Position();
  const Vector3 target(position.x + stepLength * direction.x, position.y, position.z + stepLength * direction.y);
  moveable->RotateTo(target, turnSpeed);
  // The character has already been turned by now, so at the edge of the walkable area it faces the
  // way pressed but does not move. The test looks at the end point of the step, not at the ground
  // between.
  if (std::isinf(GroundHeight(target))) return;
  moveable->MoveTo(target, moveSpeed);
  OnKeyMove();
}

// The result is not normalised: its length is that of the camera's forward vector after the
// vertical part is dropped. The x of the result is world x and its y is world z.
Vector2 SceneTestDriver::ActuallyMoveDir(float fx, float fy) const {
  const Camera* camera = Camera::Main();
  if ((fx == 0 && fy == 0) || !camera) return Vector2::Zero;
  // The turn from forward onto the input is a yaw alone; taking it from the angle also covers straight back, where a
  // turn between opposite vectors has no one axis.
  const float yaw = std::atan2(fx, fy) * Math::Rad2Deg;
  Vector3 forward = camera->GetTransform().Forward();
  forward.y = 0;
  const Vector3 turned = Quaternion::Euler(0, yaw, 0) * forward;
  return {turned.x, turned.z};
}

void SceneTestDriver::OnSimpleTap(const Gesture& gesture) {
  if (isFly || isFlyUp || isFlyDown || !moveable) return;
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Ray ray = camera->ScreenPointToRay(Vector3(gesture.position.x, gesture.position.y, 0));
  // The mask limits the ray to the walkable layer, so objects on other layers do not stop it, and
  // a tap on one of them can reach the ground behind. A hit is therefore walkable already and
  // needs no GroundHeight test, unlike a key move.
  const std::optional<RaycastHit> hit = Physics::Raycast(ray, {.layers = Layers::Mask(GameLayers::Walkable())});
  if (!hit) return;
  moveable->RotateTo(hit->point, turnSpeed);
  moveable->MoveTo(hit->point, moveSpeed);
  OnTapMove();
}

void SceneTestDriver::OnSwipe(const Gesture& gesture) {
  if (cameraFollow) cameraFollow->Swipe(gesture.swipeVector.x, gesture.swipeVector.y);
}

void SceneTestDriver::OnPinch(const Gesture& gesture) {
  if (cameraFollow) cameraFollow->Pinch(gesture.pinchDelta);
}

void SceneTestDriver::OnGUI() {
  Gui::Label({5, 5, 100, 25}, "Speed:");
  // The speed is handed over when a move is ordered, so a new value counts from the next MoveTo.
  // Take-off and landing write the same field and thereby move the slider, to 15 and to 5.
  moveSpeed = Gui::Slider({50, 10, 100, 100}, moveSpeed, 5, 20);
  Gui::Label({5, 25, 100, 25}, Format("{0}", moveSpeed));
  DrawFly();
}

void SceneTestDriver::DrawFly() {
  const auto width = static_cast<float>(Screen::Width());
  const auto height = static_cast<float>(Screen::Height());
  // Four rows fit the panel's 100 pixels.
  static const GuiSize row{.height = 20};
  GuiLayout::Area(
      {0, height - 100, 100, 100},
      [this] {
        GuiLayout::Label("飞行切换：", row);
        if (GuiLayout::Button("关闭此面板", row)) GetGameObject().SetActive(false);
        if (GuiLayout::Button("飞行", row)) FlyUp();
        if (GuiLayout::Button("降落", row)) FlyDown();
      },
      GuiSkin::Current().box);
  // The height buttons stay hidden during the rise, whose tween was given its end height when it
  // started.
  if (!isFly || isFlyUp) return;
  GuiLayout::Area(
      {width - 100, height - 100, 100, 100},
      [this] {
        GuiLayout::Label("飞行高度：", row);
        if (GuiLayout::Button("上升", row)) RaiseFlyHeight();
        if (GuiLayout::Button("下降", row)) LowerFlyHeight();
      },
      GuiSkin::Current().box);
}

// The player must exist, which both callers check first. The completion step is a plain function
// pointer and so cannot capture anything; it receives the driver as its argument instead.
void SceneTestDriver::TweenPlayerHeight(float height, float seconds, void (*done)(SceneTestDriver&)) {
  const Ref<Transform> body = player->GetTransform();
  const Ref<SceneTestDriver> self = this;
  Tweens::To<float>([body] { return body->Position().y; },
                    [body](const float& y) {
                      // Position is read again at every step and only y is replaced, so a change
                      // to x or z made during the tween is kept.
                      const Vector3 at = body->Position();
                      body->SetPosition({at.x, y, at.z});
                    },
                    height, seconds)
      ->SetTarget(body)
      ->OnComplete([self, done] {
        if (self) done(*self);
      });
}

// Landing does not reset curFlyHeight, so a later take-off returns to the height last chosen. If
// the ground is at 10 and the height was raised once to 12, the next flight rises to 12 again.
void SceneTestDriver::FlyUp() {
  if (isFly || !moveable || !player) return;
  // Any walk in progress is stopped first, so that the mover and the tween do not both drive the
  // character.
  moveable->StopMove();
  isFly = isFlyUp = true;
  TweenPlayerHeight(curFlyHeight, flightSeconds, [](SceneTestDriver& driver) {
    // The mover enters flight mode only when the rise is complete. Clearing isFlyUp in the same
    // step lets keys work again and brings up the height panel.
    if (driver.moveable) driver.moveable->SetIsFly(true);
    driver.isFlyUp = false;
    driver.moveSpeed = flySpeed;
  });
}

void SceneTestDriver::FlyDown() {
  if (!isFly || !moveable || !player) return;
  // Measured before anything is changed, so a refused landing leaves the flight and its flags as
  // they were.
  const float ground = GroundHeight({});
  if (std::isinf(ground)) return Log::Error("不能在不可行走区域停止飞行！");
  moveable->StopMove();
  isFlyDown = true;
  TweenPlayerHeight(ground, flightSeconds, [](SceneTestDriver& driver) {
    // Both flags fall together on touchdown, and only then are taps accepted and a new take-off
    // possible.
    driver.isFlyDown = driver.isFly = false;
    if (driver.moveable) {
      driver.moveable->SetIsFly(false);
      driver.moveable->SetOffset(Vector3::Zero);
      // The tween wrote to the transform directly, so the mover is given the position where the
      // character ended up.
      if (driver.player) driver.moveable->SetPosition(driver.player->GetTransform().Position());
    }
    driver.RemoveWing();
    driver.moveSpeed = walkSpeed;
  });
}

// Moves the stored height and the mover's height together at each step, so that reading
// curFlyHeight during the tween gives the height reached so far and not the goal.
void SceneTestDriver::TweenFlyHeight(float height, bool logsSteps) {
  const Ref<SceneTestDriver> self = this;
  Tweens::To<float>([self] { return self->curFlyHeight; },
                    [self, logsSteps](const float& value) {
                      self->curFlyHeight = value;
                      if (self->moveable) self->moveable->SetFlyHeight(value);
                      if (logsSteps) Log::Error(Format("====={0}", value));
                    },
                    height, heightStepSeconds)
      ->SetTarget(self);
}

void SceneTestDriver::RaiseFlyHeight() {
  if (curFlyHeight + 1 >= maxFlyHeight) return;
  TweenFlyHeight(curFlyHeight + heightStep, true);
}

void SceneTestDriver::LowerFlyHeight() {
  if (!(curFlyHeight - 1 > GroundHeight({}) + minFlyOffset)) return;
  TweenFlyHeight(curFlyHeight - heightStep, false);
}

void SceneTestDriver::RemoveWing() {
  if (wing) Destroy(wing);
  // Cleared so that a later landing does not destroy the same object again. The layer weight below
  // is reset even when there was no wing.
  wing = nullptr;
  if (animator) animator->SetLayerWeight(1, 0);
}

// The argument is ignored; the stored height is what counts.
void SceneTestDriver::UpdateFlyHeight(float /*height*/) {
  if (moveable) moveable->SetFlyHeight(curFlyHeight);
}

void SceneTestDriver::Describe(TypeBuilder<SceneTestDriver>& type) {
  type.PublicField("actorAsset", &SceneTestDriver::actorAsset)
      .PublicField("cameraFollow", &SceneTestDriver::cameraFollow)
      .PublicField("minFlyOffset", &SceneTestDriver::minFlyOffset)
      .PublicField("maxFlyHeight", &SceneTestDriver::maxFlyHeight)
      .PublicField("player", &SceneTestDriver::player)
      .PublicField("animator", &SceneTestDriver::animator)
      .PublicField("moveable", &SceneTestDriver::moveable)
      .PublicField("moveSpeed", &SceneTestDriver::moveSpeed)
      .PublicField("curFlyHeight", &SceneTestDriver::curFlyHeight)
      .PublicField("isFly", &SceneTestDriver::isFly)
      .PublicField("isFlyUp", &SceneTestDriver::isFlyUp)
      .PublicField("isFlyDown", &SceneTestDriver::isFlyDown)
      .PublicField("wing", &SceneTestDriver::wing)
      .Method("InitActor", &SceneTestDriver::InitActor)
      .Method("InitShadowProjector", &SceneTestDriver::InitShadowProjector)
      .Method("OnJoystickUpdate", &SceneTestDriver::OnJoystickUpdate)
      .Method("ActuallyMoveDir", &SceneTestDriver::ActuallyMoveDir)
      .Method("DrawFly", &SceneTestDriver::DrawFly)
      .Method("OnSwipe", &SceneTestDriver::OnSwipe)
      .Method("OnPinch", &SceneTestDriver::OnPinch)
      .Method("OnSimpleTap", &SceneTestDriver::OnSimpleTap)
      .Method("RemoveWing", &SceneTestDriver::RemoveWing)
      .Method("ShowWing", &SceneTestDriver::ShowWing)
      .Method("UpdateFlyHeight", &SceneTestDriver::UpdateFlyHeight);
}

}  // namespace Halcyra
