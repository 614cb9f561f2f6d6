#pragma once

#include <array>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/object/Component.h"

namespace Vell {

/// The running components that override each per-frame callback, in the order in which they were enabled.
class FrameHooks : public Singleton<FrameHooks> {
 public:
  /// A component that has not started waits for `StartPending`.
  void Add(Component& component);
  void Remove(Component& component);

  /// Raises `OnStart` where it is due, and lets those components into the frame.
  void StartPending();
  /// Visits the components of one of the per-frame hooks, logging what `visit` throws.
  void ForEach(Hook hook, FunctionRef<void(Component&)> visit);
  bool IsEmpty(Hook hook) const;

 private:
  /// Removing a component leaves a gap, so that a walk under way keeps its place.
  struct Roster {
    std::vector<Component*> components;
    size_t gaps = 0;
    int walks = 0;
  };

  void CloseGaps(size_t hook);

  std::array<Roster, frameHookCount> rosters;
  std::vector<Ref<Component>> unstarted;
};

}  // namespace Vell
