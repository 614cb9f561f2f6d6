/*
 * Makes the physics types and two enums known to the reflection system in a single call.
 */
#include "engine/Register.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

void RegisterPhysics() {
  RegisterEnum<CapsuleAxis>({{"X", CapsuleAxis::X}, {"Y", CapsuleAxis::Y}, {"Z", CapsuleAxis::Z}});
  // The names are listed by hand, so a rule added to PhysicsCombine needs an entry here as well.
  RegisterEnum<PhysicsCombine>({{"Average", PhysicsCombine::Average},
                                {"Minimum", PhysicsCombine::Minimum},
                                {"Multiply", PhysicsCombine::Multiply},
                                {"Maximum", PhysicsCombine::Maximum}});
  RegisterType<PhysicsMaterial>();
  RegisterType<RaycastHit>();
  RegisterType<Physics>();
  // Base types come before those built on them, as Collider before MeshCollider and Collider2D
  // before PolygonCollider2D. A new collider type needs its own line.
  RegisterType<ColliderBase>();
  RegisterType<Collider>();
  RegisterType<BoxCollider>();
  RegisterType<RoundCollider>();
  RegisterType<SphereCollider>();
  RegisterType<CapsuleCollider>();
  RegisterType<MeshCollider>();
  RegisterType<Rigidbody>();
  RegisterType<Collider2D>();
  RegisterType<BoxCollider2D>();
  RegisterType<PolygonCollider2D>();
}

}  // namespace Vell
