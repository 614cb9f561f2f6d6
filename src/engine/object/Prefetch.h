#pragma once

#include <cstddef>

#include "engine/object/Ref.h"

namespace Vell {

/// Starts loading the first `objectBytes` of an object, if there is one.
inline void PrefetchObject(const Object* object, size_t objectBytes) {
  constexpr size_t line = 64;
  if (!object) return;
  const auto* bytes = reinterpret_cast<const char*>(object);
  for (size_t offset = 0; offset < objectBytes; offset += line) __builtin_prefetch(bytes + offset);
}

/// For a loop over many handles of objects that lie scattered in memory: starts loading the cell of the handle four
/// places ahead and the object of the one two places ahead, so that each arrives while the loop works on those before
/// it. `handleAt` gives the handle at an index below `count`; `objectBytes` is how much of each object the loop reads.
template <class HandleAt>
void PrefetchAhead(size_t index, size_t count, HandleAt&& handleAt, size_t objectBytes) {
  constexpr size_t cellLead = 4;
  constexpr size_t objectLead = 2;
  if (index + cellLead < count) __builtin_prefetch(static_cast<const AnyRef&>(handleAt(index + cellLead)).Cell());
  if (index + objectLead >= count) return;
  PrefetchObject(static_cast<const AnyRef&>(handleAt(index + objectLead)).GetObject(), objectBytes);
}

}  // namespace Vell
