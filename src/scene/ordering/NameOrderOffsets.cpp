/*
 * Stores each new name with the counter's current value; until Advance moves the counter, the next
 * new name gets that value too.
 */
#include "scene/ordering/NameOrderOffsets.h"

namespace Halcyra {

NameOrderOffsets::Offset NameOrderOffsets::OffsetOf(const std::string& name) {
  const auto [found, added] = groupOrder.try_emplace(name, curOrder);
  return {found->second, added};
}

void NameOrderOffsets::Advance() {
  curOrder += step;
  if (curOrder >= Wrap) curOrder = -Wrap;
}

void NameOrderOffsets::Reset() {
  curOrder = 0;
  groupOrder.clear();
}

}  // namespace Halcyra
