/*
 * Holds the lists and indexes that physics components share, and the subscriptions that run them.
 * The lists are handed out by reference, and a Rigidbody enters and leaves its own.
 */
#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Singleton.h"
#include "engine/physics/ColliderTree.h"
#include "engine/physics/TriggerTracker.h"

namespace Vell {

class Collider2D;
class Rigidbody;

/// The enabled colliders and bodies of all scenes, and their place in the frame.
class PhysicsWorld : public Singleton<PhysicsWorld> {
 public:
  PhysicsWorld();

  ColliderTree& Colliders() { return colliders; }
  TriggerTracker& Triggers() { return triggers; }
  std::vector<Ref<Rigidbody>>& Bodies() { return bodies; }
  std::vector<Ref<Collider2D>>& Colliders2D() { return colliders2D; }

 private:
  void ForEachBody(void (Rigidbody::*action)());

  ColliderTree colliders;
  TriggerTracker triggers;
  std::vector<Ref<Rigidbody>> bodies;
  std::vector<Ref<Collider2D>> colliders2D;
  // Declared last and so destroyed first, before the lists that their callbacks use.
  Subscription beforeSteps;
  Subscription step;
  Subscription afterSteps;
};

}  // namespace Vell
