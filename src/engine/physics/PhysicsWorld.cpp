/*
 * Drives all enabled bodies from three phases of the frame: back to their simulated places,
 * through the steps, then to the blended places that are shown.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/application/Engine.h"
#include "engine/physics/Rigidbody.h"

namespace Vell {

PhysicsWorld::PhysicsWorld() {
  beforeSteps = Engine::Phase(FramePhase::Loads).Add([this] { ForEachBody(&Rigidbody::ShowSimulatedPosition); });
  step = Engine::Phase(FramePhase::Physics).Add([this] {
    ForEachBody(&Rigidbody::Step);
    // After the bodies, so that pairs follow from where this step left them.
    triggers.Update();
  });
  afterSteps = Engine::Phase(FramePhase::PreUpdate).Add([this] { ForEachBody(&Rigidbody::ShowInterpolatedPosition); });
}

// Moving an object raises no callback that could change the list.
void PhysicsWorld::ForEachBody(void (Rigidbody::*action)()) {
  for (const Ref<Rigidbody>& body : bodies) ((*body).*action)();
}

}  // namespace Vell
