/*
 * Turns each tap into at most one outcome: a click on a tappable object, or a ground hit told to
 * the listeners. OnCreate subscribes OnTap to the tap gesture, and OnTap casts one ray against the
 * clickable layer, then a second against the walkable layer if the first finds no object with an
 * owner. The hit buffers are shared between managers, so their contents hold only until the next
 * cast. ListenClickGround and UnlistenClickGround edit the ordered listener list, with Combined
 * carrying a copy of that list between the two.
 */
#include "actors/picking/ClickManager.h"

#include <algorithm>
#include <array>
#include <span>

#include "actors/picking/ClickableObject.h"
#include "core/layers/GameLayers.h"
#include "engine/base/Singleton.h"
#include "engine/input/Gestures.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// What all managers share: the two hit buffers and the newest manager.
struct Picking : Singleton<Picking> {
  // Only the leading entries, up to the count that a cast returns, belong to the current tap.
  std::array<RaycastHit, 20> clickableHits;
  std::array<RaycastHit, 20> sceneHits;
  Ref<ClickManager> instance;
};

/// Several ground listeners as one callback, which stands for the whole run when passed back.
class Combined final : public ClickManager::GroundCallback::Target {
 public:
  explicit Combined(std::vector<ClickManager::GroundCallback> run) : run(std::move(run)) {}
  void Call(const RaycastHit& hit) override {
    for (const auto& listener : run) listener(hit);
  }
  const std::vector<ClickManager::GroundCallback>& Run() const { return run; }

 private:
  // A copy taken when the callback was made, so listeners added to the manager later are not part
  // of it.
  std::vector<ClickManager::GroundCallback> run;
};

/// The first of the nearest hits that passes the test; the first in the buffer wins a tie.
template <class Test>
const RaycastHit* Nearest(std::span<const RaycastHit> hits, const Test& test) {
  // Distance is checked before the test, so a closer hit that fails leaves the earlier choice
  // standing: with distances 4 (passes), 2 (fails) and 3 (passes) the result is the hit at 3. The
  // result points into the caller's buffer and is null when nothing passes.
  const RaycastHit* nearest = nullptr;
  for (const RaycastHit& hit : hits) {
    if ((nearest == nullptr || hit.distance < nearest->distance) && test(hit)) nearest = &hit;
  }
  return nearest;
}

ClickableObject* OwnerOf(const RaycastHit& hit) {
  if (!hit.collider) return nullptr;
  const auto* part = hit.collider->GetComponent<Clickable>();
  return part ? part->Owner() : nullptr;
}

}  // namespace

ClickManager* ClickManager::Instance() {
  const Ref<ClickManager>& instance = Picking::Instance().instance;
  return instance ? instance.Get() : nullptr;
}

void ClickManager::OnCreate() {
  Picking::Instance().instance = this;
  lookCamera = GetComponent<Camera>();
  tap = Gestures::Tap().Add([this](const Gesture& gesture) { OnTap(gesture.position); });
}

void ClickManager::OnDestroy() {
  Ref<ClickManager>& instance = Picking::Instance().instance;
  // An older manager must not clear the entry of a newer one: after A and then B are created,
  // destroying A leaves B in place. Destroying B leaves none, even if A still lives.
  if (instance.Get() == this) instance = nullptr;
  tap.Reset();
}

ClickManager::GroundCallback ClickManager::ListenClickGround(const GroundCallback& callback) {
  // An empty callback adds nothing, but the call still returns the current listeners combined.
  if (callback) clickGroundEvent.push_back(callback);
  if (clickGroundEvent.empty()) return nullptr;
  return GroundCallback(std::make_shared<Combined>(clickGroundEvent));
}

void ClickManager::UnlistenClickGround(const GroundCallback& callback) {
  if (!callback) return;
  const auto* combined = dynamic_cast<const Combined*>(callback.GetTarget().get());
  const std::vector<GroundCallback> single{callback};
  const std::vector<GroundCallback>& run = combined ? combined->Run() : single;
  // Matches the last unbroken run in order: from A, B, A, B, C the run A, B takes out the second
  // pair and leaves A, B, C. If the run's listeners no longer stand side by side, nothing is
  // removed.
  const auto found = std::find_end(clickGroundEvent.begin(), clickGroundEvent.end(), run.begin(), run.end());
  if (found != clickGroundEvent.end()) clickGroundEvent.erase(found, found + static_cast<std::ptrdiff_t>(run.size()));
}

void ClickManager::SetResearveArea(const UI::RectTransform& area) {
  // The offsets are read once, so a later move of the area is not followed until this is called
  // again.
  reserve_rect = Rect::MinMax(area.OffsetMin(), area.OffsetMax());
}

void ClickManager::OnTap(Vector2 position) {
  if (!lookCamera || reserve_rect.Contains(position)) return;
  const Ray ray = lookCamera->ScreenPointToRay(Vector3(position.x, position.y, 0));
  Picking& shared = Picking::Instance();
  const int clickables =
      Physics::RaycastInto(ray, shared.clickableHits, {.layers = Layers::Mask(GameLayers::Clickable())});
  // Hits without an owner are passed over, so they block neither a tappable object behind them nor
  // the ground.
  const auto picked = Nearest(std::span(shared.clickableHits).first(clickables),
                              [](const RaycastHit& hit) { return OwnerOf(hit) != nullptr; });
  if (picked) {
    OwnerOf(*picked)->TriggerClick();
    return;
  }
  const int grounds = Physics::RaycastInto(ray, shared.sceneHits, {.layers = Layers::Mask(GameLayers::Walkable())});
  if (grounds == 0 || clickGroundEvent.empty()) return;
  // Dereferencing is valid because at least one hit exists and the test accepts it. The hit is
  // copied out of the shared buffer, which a listener could overwrite by causing another tap.
  const RaycastHit ground =
      *Nearest(std::span(shared.sceneHits).first(grounds), [](const RaycastHit&) { return true; });
  // A listener may add or remove listeners: they take effect from the next tap.
  for (size_t i = 0, count = clickGroundEvent.size(); i < count && i < clickGroundEvent.size(); ++i) {
    // Copied because a listener that edits the list could otherwise move or destroy the callback
    // while it runs.
    const GroundCallback listener = clickGroundEvent[i];
    listener(ground);
  }
}

void ClickManager::Describe(TypeBuilder<ClickManager>& type) {
  type.StaticProperty("Instance", &ClickManager::Instance)
      .Method("ListenClickGround", &ClickManager::ListenClickGround)
      .Method("UnlistenClickGround", &ClickManager::UnlistenClickGround)
      .Method("SetResearveArea", &ClickManager::SetResearveArea)
      .Method("SetReserveRect", &ClickManager::SetReserveRect)
      .Method("OnTap", &ClickManager::OnTap);
}

}  // namespace Halcyra
