/*
 * Tells the reflection system about the one member that waiters poll.
 */
#include "engine/tasks/Waitable.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vell {

void Waitable::Describe(TypeBuilder<Waitable>& type) { type.Property("KeepWaiting", &Waitable::KeepWaiting); }

}  // namespace Vell
