/*
 * Publishes the path queries and the change event to reflection; the two virtual queries are given
 * as member pointers and so reach the derived spline's own version.
 */
#include "scene/splines/Spline.h"

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

void Spline::Describe(Vell::TypeBuilder<Spline>& type) {
  type.Property("ChangedEvent", &Spline::ChangedEvent)
      .Method("GetPoint", &Spline::GetPoint)
      .Method("GetVelocity", &Spline::GetVelocity)
      .Method("GetDirection", &Spline::GetDirection);
}

}  // namespace Halcyra
