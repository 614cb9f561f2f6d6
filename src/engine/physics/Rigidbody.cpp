/*
 * Moves a body by its velocity in fixed steps and pushes it out of what it runs into. Step turns
 * forces, gravity and drag into velocity; Travel splits the way into strides, and ResolveContact
 * corrects the offset and the velocity after each. The simulated place, the one before it and the
 * one last written to the transform are kept apart, so that frames can show a blend while steps go
 * on from the exact place.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/application/Time.h"
#include "engine/base/Error.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

constexpr int mostStrides = 256;
constexpr int mostContactsPerStride = 4;
constexpr float restingDepth = 1e-4F;  // An overlap that is left alone.
constexpr float slowestBounce = 2;     // Units per second; a slower body comes to rest.
constexpr float leastMass = 1e-6F;

/// The velocity after meeting a surface.
Vector3 Deflect(Vector3 velocity, Vector3 normal, const PhysicsSurface& surface) {
  const float impact = -Vector3::Dot(velocity, normal);
  if (impact <= 0) return velocity;
  // What is left along the surface. For (3,-4,0) on a floor with both frictions 0.6 and bounciness
  // 0.5, the impact is 4 and the slide 3. That is more than 2.4, so the body does not stick: the
  // slide drops to 0.6, the bounce is 2, and the result is (0.6, 2, 0).
  const Vector3 slide = velocity + normal * impact;
  const bool sticks = slide.Magnitude() <= surface.staticFriction * impact;
  const float loss = std::max(0.0F, surface.dynamicFriction) * impact;
  const float bounce = impact > slowestBounce ? Math::Clamp01(surface.bounciness) * impact : 0;
  return (sticks ? Vector3::Zero : Vector3::MoveTowards(slide, Vector3::Zero, loss)) + normal * bounce;
}

}  // namespace

void Rigidbody::SetVelocity(Vector3 value) {
  if (!value.IsFinite()) throw Error("The velocity of {} must be finite", Name());
  velocity = value;
}

void Rigidbody::AddForce(Vector3 value) {
  if (!value.IsFinite()) throw Error("A force on {} must be finite", Name());
  force += value;
}

// Step divides by the mass, so zero and negative values are raised. NaN becomes leastMass too, but
// only with the arguments in this order.
void Rigidbody::SetMass(float value) { mass = std::max(leastMass, value); }

void Rigidbody::OnEnable() {
  position = previousPosition = shownPosition = GetTransform().Position();
  PhysicsWorld::Instance().Bodies().emplace_back(this);
  ReviewColliders();
}

void Rigidbody::OnDisable() {
  std::erase(PhysicsWorld::Instance().Bodies(), this);
  force = {};
}

// With a body, colliders that were scenery can set off triggers.
void Rigidbody::ReviewColliders() {
  for (Collider* collider : GetComponentsInChildren<Collider>()) collider->Invalidate();
}

void Rigidbody::AcceptOutsideMove() {
  const Vector3 actual = GetTransform().Position();
  // The transform no longer holds what was last written, so something else moved the object. All
  // three places jump along, or the next frame would blend across the gap.
  if (actual != shownPosition) position = previousPosition = shownPosition = actual;
}

void Rigidbody::Show(Vector3 place) {
  if (place == shownPosition) return;
  GetTransform().SetPosition(place);
  // Read back, because the transform may return a slightly different value than it was given, and
  // that must not pass for an outside move.
  shownPosition = GetTransform().Position();
}

void Rigidbody::ShowSimulatedPosition() {
  AcceptOutsideMove();
  // Takes back the blend of the last frame. If the two are equal, nothing was blended.
  if (previousPosition != position) Show(position);
}

void Rigidbody::ShowInterpolatedPosition() {
  AcceptOutsideMove();
  if (interpolate && previousPosition != position) {
    Show(Vector3::Lerp(previousPosition, position, Time::PhysicsInterpolation()));
  }
}

void Rigidbody::Step() {
  ShowSimulatedPosition();
  previousPosition = position;
  // The force is used up even for a kinematic body, so it cannot pile up and act at once later.
  const Vector3 acceleration = std::exchange(force, {}) / mass + (useGravity ? Physics::Gravity() : Vector3::Zero);
  if (isKinematic) return;
  const float seconds = Time::FixedDeltaTime();
  // Dividing keeps strong drag from turning the body round: 10 with drag 100 over 0.02 seconds
  // becomes 3.3, where subtracting would give -10.
  velocity = (velocity + acceleration * seconds) / (1 + drag * seconds);
  if (!velocity.IsFinite()) velocity = {};
  if (velocity == Vector3::Zero) return;
  position += Travel(seconds);
  Show(position);
}

Vector3 Rigidbody::Travel(float seconds) {
  solids.clear();
  float thinnest = Math::Infinity;
  GetGameObject().SearchChildren(TypeOf<Collider>(), false, [&](Component& component) {
    auto& collider = static_cast<Collider&>(component);
    // Colliders of another body further down the hierarchy are not this body's to move.
    if (collider.IsActiveAndEnabled() && !collider.IsTrigger() && collider.AttachedBody() == this) {
      const Vector3 extents = collider.GetBounds().extents;
      thinnest = std::min({thinnest, extents.x, extents.y, extents.z});
      solids.push_back(&collider);
    }
    return false;
  });

  // A stride is too short for a collider's middle to cross a surface, so the way out is always the way back.
  const int strides = std::clamp(Math::CeilToInt(velocity.Magnitude() * seconds / (thinnest / 2)), 1, mostStrides);
  Vector3 offset;
  for (int stride = 0; stride < strides; ++stride) {
    // The velocity is read anew each time, so after a contact the remaining strides follow the
    // deflected course.
    offset += velocity * (seconds / static_cast<float>(strides));
    for (int contact = 0; contact < mostContactsPerStride; ++contact) {
      if (!ResolveContact(offset)) break;
    }
  }
  return offset;
}

bool Rigidbody::ResolveContact(Vector3& offset) {
  Collider::Penetration deepest{.depth = restingDepth};
  std::optional<PhysicsSurface> surface;
  for (const Collider* own : solids) {
    Bounds region = own->GetBounds();
    // The colliders stay at the start of the step until Step shows the final place, so the offset
    // is added by hand.
    region.center += offset;
    PhysicsWorld::Instance().Colliders().ForEachIn(region, [&](const Collider& other) {
      if (other.IsTrigger() || std::ranges::find(solids, &other) != solids.end()) return;
      if (!Physics::LayersCollide(own->GetGameObject().Layer(), other.GetGameObject().Layer())) return;
      if (const auto found = own->PenetrationInto(other, offset); found && found->depth > deepest.depth) {
        deepest = *found;
        surface = PhysicsSurface::Combine(own->Surface(), other.Surface());
      }
    });
  }
  if (!surface) return false;
  // Only the deepest overlap is undone in one call, as that may clear others too; Travel calls
  // again for the rest. The other collider's body gets no push in return.
  offset += deepest.normal * deepest.depth;
  velocity = Deflect(velocity, deepest.normal, *surface);
  return true;
}

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
  // The stored field goes through the setter as well, so the least mass holds for it too.
  type.Field("mass", &Rigidbody::Mass, &Rigidbody::SetMass)
      .Field("drag", &Rigidbody::Drag, &Rigidbody::SetDrag)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("interpolate", &Rigidbody::interpolate)
      .Property("Mass", &Rigidbody::Mass, &Rigidbody::SetMass)
      .Property("Drag", &Rigidbody::Drag, &Rigidbody::SetDrag)
      .Property("UseGravity", &Rigidbody::useGravity)
      .Property("IsKinematic", &Rigidbody::isKinematic)
      .Property("Interpolate", &Rigidbody::interpolate)
      .Property("Velocity", &Rigidbody::Velocity, &Rigidbody::SetVelocity)
      .Method("AddForce", &Rigidbody::AddForce);
}

}  // namespace Vell
