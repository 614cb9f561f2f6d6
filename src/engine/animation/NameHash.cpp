/*
 * Reads a NameHash from JSON or a script call: text is hashed, and an integer is taken as the hash
 * itself, narrowed to int.
 */
#include "engine/animation/NameHash.h"

#include "engine/base/Json.h"

namespace Vell {

void LoadValue(NameHash& hash, const Json& json, LoadContext&) {
  hash = json.IsText() ? NameHash(json.AsText()) : NameHash(NarrowInteger<int>(json.AsInteger()));
}

NameHash Marshal<NameHash>::Read(CallFrame& frame, int slot) {
  const Value value = frame.ReadValue(slot);
  const auto* name = value.Get<std::string>();
  return name ? NameHash(*name) : NameHash(NarrowInteger<int>(value.AsInteger()));
}

}  // namespace Vell
