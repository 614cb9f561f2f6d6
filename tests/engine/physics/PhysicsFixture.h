/*
 * Gives physics tests short ways to place components, lay a ground and run physics steps. The
 * helpers are static apart from PhysicsSteps, which drives the engine, so changes made to a scene
 * take part in the steps that follow.
 */
#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

namespace Testing {

// Compares by distance, so the error of the three axes together must stay below 0.002.
MATCHER_P(IsNear, expected, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
  return Vell::Vector3::Distance(arg, expected) < 2e-3F;
}

class PhysicsFixture : public EngineTest {
 protected:
  template <class T>
  static T& Place(Vell::Vector3 position, std::string name = "Object") {
    T& component = NewWith<T>(std::move(name));
    component.GetTransform().SetPosition(position);
    return component;
  }

  /// A level square of two triangles, 100 units a side, that faces up.
  static Vell::MeshCollider& Ground() {
    const auto mesh = Vell::Mesh::New();
    mesh->SetVertices(std::vector<Vell::Vector3>{{-50, 0, -50}, {-50, 0, 50}, {50, 0, 50}, {50, 0, -50}});
    // Both triangles run clockwise seen from above, which makes up their front.
    mesh->SetTriangles(std::vector{0, 1, 2, 0, 2, 3});
    auto& ground = NewWith<Vell::MeshCollider>("Ground");
    ground.SetSharedMesh(mesh);
    return ground;
  }

  void PhysicsSteps(int count) { Step(count, 0.02F); }
};

}  // namespace Testing
