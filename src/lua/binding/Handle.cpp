/*
 * Finds the instance behind a handle, and throws once it is finalised.
 */
#include "lua/binding/Handle.h"

#include "engine/base/Error.h"
#include "engine/object/Object.h"

namespace Qelua {

void* Handle::CheckedInstance() const {
  const auto& holder = static_cast<const Holder&>(*this);
  // The cast gives the start of the most derived object, not of its Object base.
  if (holding == Holding::Object) return dynamic_cast<void*>(&holder.object.RequireObject());
  if (holding == Holding::ObjectPart) holder.object.RequireObject();
  if (holding == Holding::Finalised) throw Vell::Error("The {} has been collected", type->Name());
  return instance;
}

}  // namespace Qelua
