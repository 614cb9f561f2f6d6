#pragma once

#include <vector>

#include "engine/object/Ref.h"

namespace Vell {

class ColliderBase;

/// Keeps the trigger pairs true by looking only at the colliders that changed.
class TriggerTracker {
 public:
  void Enqueue(ColliderBase& collider);
  /// Raises the exits and entries since the last call.
  void Update();

 private:
  void Review(ColliderBase& collider);

  std::vector<Ref<ColliderBase>> changed;
  // Kept for their storage.
  std::vector<Ref<ColliderBase>> reviewing;
  std::vector<Ref<ColliderBase>> overlapping;
  std::vector<Ref<ColliderBase>> former;
};

}  // namespace Vell
