/*
 * Gives each distinct name a number in order of first use, and finds the name again by using that
 * number as an index.
 */
#include "engine/graphics/PropertyId.h"

#include <deque>
#include <unordered_map>

namespace Vell {
namespace {

struct NameTable {
  std::deque<std::string> names{""};  ///< By id. A deque, because the keys below point into it.
  std::unordered_map<std::string_view, int> ids{{"", 0}};
};

NameTable& Names() {
  static NameTable table;
  return table;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
  NameTable& table = Names();
  if (const auto known = table.ids.find(name); known != table.ids.end()) {
    value = known->second;
    return;
  }
  value = static_cast<int>(table.names.size());
  // The key views the string inside the deque and not the caller's text, which may be gone later.
  // The first new name gets 1.
  table.ids.emplace(table.names.emplace_back(name), value);
}

const std::string& PropertyId::Name() const {
  const auto& names = Names().names;
  return static_cast<size_t>(value) < names.size() ? names[value] : names[0];
}

PropertyId PropertyId::ScaleAndOffset() const { return Name() + "_ST"; }

}  // namespace Vell
