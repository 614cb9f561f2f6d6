/*
 * Forwards the engine's 2D trigger-enter event to a single callback, which scripts reach as the
 * property `triggerenter`.
 */
#include "core/events/ListenTrigger.h"

#include "engine/physics/Collider2D.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void ListenTrigger::OnTriggerEnter2D(Collider2D& other) { triggerenter(other.GetGameObject()); }

void ListenTrigger::Describe(TypeBuilder<ListenTrigger>& type) {
  type.Property("triggerenter", &ListenTrigger::triggerenter);
}

}  // namespace Halcyra
