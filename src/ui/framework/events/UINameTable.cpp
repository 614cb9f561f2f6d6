/*
 * Finds objects by name through a map that is built from the template's pairs at the first lookup
 * or addition and kept from then on. `Find` and `Add` both go through `Lookup` for that reason.
 */
#include "ui/framework/events/UINameTable.h"

#include "engine/reflect/List.h"

namespace Halcyra {

using namespace Vell;

const UINameTable::Objects& UINameTable::Lookup() {
  if (lookup) return *lookup;
  lookup.emplace();
  for (size_t i = 0; binds && i < binds->size(); ++i) {
    const auto& [name, widget] = (*binds)[i];
    // With the names a, b, a, c this throws at the second a. `lookup` is already set by then, so
    // later calls return just a and b.
    if (!lookup->try_emplace(name, widget).second) throw Error("{} has two objects named \"{}\"", Name(), name);
  }
  bindsDropped = true;
  return *lookup;
}

Ref<GameObject> UINameTable::Find(const std::string& key) {
  const Ref<GameObject>* object = Lookup().Find(key);
  return object ? *object : nullptr;
}

bool UINameTable::Add(const std::string& key, const Ref<GameObject>& object) {
  // Builds the map first, so that the template's own names count as taken and `lookup` holds a map
  // below.
  Lookup();
  return lookup->try_emplace(key, object).second;
}

void UINameTable::BindPair::Describe(TypeBuilder<BindPair>& type) {
  type.Constructor<>().PublicField("Name", &BindPair::Name).PublicField("Widget", &BindPair::Widget);
}

void UINameTable::Describe(TypeBuilder<UINameTable>& type) {
  const auto setBinds = [](UINameTable& self, const Pairs& pairs) {
    self.binds = pairs;
    self.bindsDropped = false;
  };
  // The field reaches the pairs themselves, while the property of the same name gives null once
  // the map is built.
  type.Field("binds", &UINameTable::binds)
      .Property(
          "binds", [](UINameTable& self) { return self.bindsDropped ? nullptr : self.binds; }, setBinds)
      .Property("Lookup", &UINameTable::Lookup)
      .Method("Find", &UINameTable::Find)
      .Method("Add", &UINameTable::Add);
}

}  // namespace Halcyra
