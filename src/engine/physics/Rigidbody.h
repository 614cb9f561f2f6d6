#pragma once

#include <vector>

#include "engine/base/Vector3.h"
#include "engine/object/Component.h"

namespace Vell {

class Collider;

/// Moves its object by a velocity in each physics step, and slides it along what the solid colliders on and below the
/// object run into. Its rotation is always frozen: it never turns by itself, and pushes nothing away. Set the transform
/// to turn it or to put it somewhere else.
class Rigidbody final : public Component {
 public:
  static void Describe(TypeBuilder<Rigidbody>& type);

  /// Units per second.
  Vector3 Velocity() const { return velocity; }
  /// Throws unless it is finite, as `AddForce` does.
  void SetVelocity(Vector3 value);
  /// Pushes throughout the next physics step.
  void AddForce(Vector3 value);

  /// How hard the body is to push: a force moves it less the more it has. Held above 0; gravity ignores it.
  float Mass() const { return mass; }
  void SetMass(float value);
  /// The share of its speed that it loses in a second, for a short time.
  float Drag() const { return drag; }
  void SetDrag(float value) { drag = value > 0 ? value : 0; }
  /// Whether gravity pulls the body down in every physics step.
  bool UseGravity() const { return useGravity; }
  void SetUseGravity(bool value) { useGravity = value; }
  /// A kinematic body is moved only through its transform; it still sets off triggers.
  bool IsKinematic() const { return isKinematic; }
  void SetKinematic(bool value) { isKinematic = value; }
  /// Whether, outside the physics steps, the object is shown between its last two positions.
  bool Interpolate() const { return interpolate; }
  void SetInterpolate(bool value) { interpolate = value; }

 private:
  friend class PhysicsWorld;

  void OnEnable() override;
  void OnDisable() override;

  void ShowSimulatedPosition();
  void Step();
  void ShowInterpolatedPosition();

  void ReviewColliders();
  void AcceptOutsideMove();
  void Show(Vector3 place);
  /// How far it gets in that time. Contacts change the velocity on the way.
  Vector3 Travel(float seconds);
  /// Moves `offset` out of the deepest obstacle. False when there is none.
  bool ResolveContact(Vector3& offset);

  float mass = 1;
  float drag = 0;
  bool useGravity = true;
  bool isKinematic = false;
  bool interpolate = false;

  Vector3 velocity;
  Vector3 force;
  Vector3 position;
  Vector3 previousPosition;
  Vector3 shownPosition;          ///< Where it last put its object; anywhere else is someone else's doing.
  std::vector<Collider*> solids;  ///< Gathered for, and valid in, one step.
};

}  // namespace Vell
