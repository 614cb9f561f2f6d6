/*
 * Works out the friction and bounce that hold where two surfaces touch, and describes a material's
 * values to the reflection system. Combine chooses the rules and Combined applies them; Rigidbody
 * asks for the result when it resolves a contact.
 */
#include "engine/physics/PhysicsMaterial.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

float Combined(float a, float b, PhysicsCombine rule) {
  switch (rule) {
    case PhysicsCombine::Minimum:
      return std::min(a, b);
    case PhysicsCombine::Multiply:
      return a * b;
    case PhysicsCombine::Maximum:
      return std::max(a, b);
    // Average, and also any number that is not one of the named rules.
    default:
      return (a + b) / 2;
  }
}

/// A value of the surface that templates store and scripts reach under a name with a capital.
template <auto member>
void DescribeSurface(TypeBuilder<PhysicsMaterial>& type, const char* field, const char* property) {
  using Kind = std::remove_reference_t<decltype(std::declval<PhysicsSurface&>().*member)>;
  // A pointer to a member of the base converts to one of the derived class, which ties the value
  // to PhysicsMaterial.
  constexpr Kind PhysicsMaterial::*own = member;
  type.Field(field, own).Property(property, own);
}

}  // namespace

PhysicsSurface PhysicsSurface::Combine(const PhysicsSurface& a, const PhysicsSurface& b) {
  // The greater enum value wins, so the order of PhysicsCombine matters. Average with 0.6 against
  // Minimum with 0.1 uses Minimum and gives 0.1, whichever surface comes first.
  const PhysicsCombine friction = std::max(a.frictionCombine, b.frictionCombine);
  const PhysicsCombine bounce = std::max(a.bounceCombine, b.bounceCombine);
  return {Combined(a.staticFriction, b.staticFriction, friction),
          Combined(a.dynamicFriction, b.dynamicFriction, friction), Combined(a.bounciness, b.bounciness, bounce),
          friction, bounce};
}

void PhysicsMaterial::Describe(TypeBuilder<PhysicsMaterial>& type) {
  type.Constructor<>();
  DescribeSurface<&PhysicsSurface::staticFriction>(type, "staticFriction", "StaticFriction");
  DescribeSurface<&PhysicsSurface::dynamicFriction>(type, "dynamicFriction", "DynamicFriction");
  DescribeSurface<&PhysicsSurface::bounciness>(type, "bounciness", "Bounciness");
  DescribeSurface<&PhysicsSurface::frictionCombine>(type, "frictionCombine", "FrictionCombine");
  DescribeSurface<&PhysicsSurface::bounceCombine>(type, "bounceCombine", "BounceCombine");
}

}  // namespace Vell
