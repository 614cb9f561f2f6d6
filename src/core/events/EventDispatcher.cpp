/*
 * Collects object events during a frame and hands them to Lua functions in batches from OnUpdate.
 * Reports enter a batch through Add or AddId, and Deliver passes them on as one list. The two
 * effect events bypass the batches and call their function directly.
 */
#include "core/events/EventDispatcher.h"

#include "core/diagnostics/QeluaProfile.h"
#include "engine/base/Singleton.h"
#include "engine/reflect/List.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr size_t InitialCapacity = 256;

using Current = Singleton<Ref<EventDispatcher>>;

}  // namespace

EventDispatcher::Batch::Batch() : offered(std::make_shared<std::vector<Value>>()) {
  reported.reserve(InitialCapacity);
  offered->reserve(InitialCapacity);
}

void EventDispatcher::Batch::Add(const Component& component) { reported.emplace_back(AnyRef(component.Cell())); }

void EventDispatcher::Batch::Deliver(const Qelua::LuaFunction& function, std::string_view label) {
  // Without a function the events stay in `reported` and pile up until one is set.
  if ((reported.empty() && offered->empty()) || !function) return;
  // Events left from a failed call are still at the front of `offered`, so older ones keep their
  // place before new ones.
  std::ranges::move(reported, std::back_inserter(*offered));
  reported.clear();
  QeluaProfile::AddProfileBeginSample(label);
  // Events raised during this call go to `reported` and wait for the next delivery. If the call
  // throws, the clear below is not reached and the same events are offered again.
  function.Call(offered);
  offered->clear();
  QeluaProfile::AddProfileEndSample();
}

EventDispatcher* EventDispatcher::Instance() { return Current::Instance().Get(); }

// A dispatcher created later takes over as the one that Instance answers.
void EventDispatcher::OnCreate() { Current::Instance() = this; }

void EventDispatcher::OnUpdate() {
  // The order between kinds is fixed here and does not follow the order in which the events
  // happened.
  disabledGameObjAttach.Deliver(DisableGameObjAttachFunc, "c:DisableGameObjAttachFunc");
  enabledGameObjAttach.Deliver(EnableGameObjAttachFunc, "c:EnableGameObjAttachFunc");
  destroyedGameObjAttach.Deliver(DestroyGameObjAttachFunc, "c:DestroyGameObjAttachFunc");
  disabledLoadRawImage.Deliver(DisableLoadRawImageFunc, "c:DisableLoadRawImageFunc");
  enabledLoadRawImage.Deliver(EnableLoadRawImageFunc, "c:EnableLoadRawImageFunc");
  destroyedLoadRawImage.Deliver(DestroyLoadRawImageFunc, "c:DestroyLoadRawImageFunc");
}

void EventDispatcher::OnProjectileSingleEffect(const Ref<Component>& hitEffect, const Vector3& position,
                                               const Quaternion& rotation, bool withRotation,
                                               const Vector3& sourceScale, int layer) const {
  ProjectileSingleEffectFunc.Call(hitEffect, position, rotation, withRotation, sourceScale, layer);
}

void EventDispatcher::OnUIMouseClickEffect(const Ref<GameObject>& effectInstance,
                                           const std::vector<Ref<GameObject>>& effects, const Ref<Component>& canvas,
                                           const Ref<Transform>& clickTransform) const {
  UIMouseClickEffectFunc.Call(effectInstance, effects, canvas, clickTransform);
}

void EventDispatcher::Describe(TypeBuilder<EventDispatcher>& type) { type.Unnamed(); }

}  // namespace Halcyra
