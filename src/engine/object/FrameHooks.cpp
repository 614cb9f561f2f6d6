#include "engine/object/FrameHooks.h"

#include "engine/base/Log.h"
#include "engine/object/Transform.h"

namespace Vell {
namespace {

bool GoesWithThisFrame(const Component& component) {
  for (const Transform* node = &component.GetTransform(); node; node = node->Parent()) {
    if (node->GetGameObject().IsDoomed()) return true;
  }
  return component.IsDoomed();
}

}  // namespace

void FrameHooks::Add(Component& component) {
  constexpr uint16_t startAndFrameHooks = (2 << static_cast<int>(Hook::Start)) - 1;
  if (!(component.hooks & startAndFrameHooks)) return;
  if (!component.started) {
    unstarted.emplace_back(component);
    return;
  }
  for (size_t hook = 0; hook < frameHookCount; ++hook) {
    if (!component.Overrides(static_cast<Hook>(hook)) || component.hookSlots[hook] >= 0) continue;
    component.hookSlots[hook] = static_cast<int32_t>(rosters[hook].components.size());
    rosters[hook].components.push_back(&component);
  }
}

void FrameHooks::Remove(Component& component) {
  for (size_t hook = 0; hook < frameHookCount; ++hook) {
    const int32_t slot = std::exchange(component.hookSlots[hook], -1);
    if (slot < 0) continue;
    rosters[hook].components[slot] = nullptr;
    if (++rosters[hook].gaps * 2 > rosters[hook].components.size()) CloseGaps(hook);
  }
}

void FrameHooks::CloseGaps(size_t hook) {
  Roster& roster = rosters[hook];
  if (roster.walks > 0 || roster.gaps == 0) return;
  std::erase(roster.components, nullptr);
  int32_t slot = 0;
  for (Component* component : roster.components) component->hookSlots[hook] = slot++;
  roster.gaps = 0;
}

void FrameHooks::StartPending() {
  // Components that these enable start in the same sweep.
  for (size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i].Get();
    if (!component || !component->running || component->started || GoesWithThisFrame(*component)) continue;
    component->started = true;
    Add(*component);
    Guarded([&] { component->OnStart(); });
  }
  // One that was rescued from a doomed tree starts later.
  std::erase_if(unstarted, [](const Ref<Component>& each) { return !each || !each->running || each->started; });
}

void FrameHooks::ForEach(Hook hook, FunctionRef<void(Component&)> visit) {
  const auto index = static_cast<size_t>(hook);
  CloseGaps(index);
  Roster& roster = rosters.at(index);
  ++roster.walks;
  for (size_t i = 0, count = roster.components.size(); i < count; ++i) {
    if (Component* component = roster.components[i]) Guarded([&] { visit(*component); });
  }
  --roster.walks;
}

bool FrameHooks::IsEmpty(Hook hook) const {
  const Roster& roster = rosters.at(static_cast<size_t>(hook));
  return roster.components.size() == roster.gaps;
}

}  // namespace Vell
