#include "engine/physics/PhysicsMaterial.h"

#include <algorithm>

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
    default:
      return (a + b) / 2;
  }
}

}  // namespace

PhysicsSurface PhysicsSurface::Combine(const PhysicsSurface& a, const PhysicsSurface& b) {
  const PhysicsCombine friction = std::max(a.frictionCombine, b.frictionCombine);
  const PhysicsCombine bounce = std::max(a.bounceCombine, b.bounceCombine);
  return {Combined(a.staticFriction, b.staticFriction, friction),
          Combined(a.dynamicFriction, b.dynamicFriction, friction), Combined(a.bounciness, b.bounciness, bounce),
          friction, bounce};
}

void PhysicsMaterial::Describe(TypeBuilder<PhysicsMaterial>& type) {
  const auto expose = [&]<class Kind>(const char* field, const char* property, Kind PhysicsSurface::*member) {
    Kind PhysicsMaterial::*own = member;
    type.Field(field, own).Property(property, own);
  };
  type.Constructor<>();
  expose("staticFriction", "StaticFriction", &PhysicsSurface::staticFriction);
  expose("dynamicFriction", "DynamicFriction", &PhysicsSurface::dynamicFriction);
  expose("bounciness", "Bounciness", &PhysicsSurface::bounciness);
  expose("frictionCombine", "FrictionCombine", &PhysicsSurface::frictionCombine);
  expose("bounceCombine", "BounceCombine", &PhysicsSurface::bounceCombine);
}

}  // namespace Vell
