#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/object/Behaviour.h"

namespace Halcyra {

/// Gives names to objects of a template, so that nobody has to walk its tree.
class UINameTable final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<UINameTable>& type);

  /// One entry of the table: a name and the object of the template that it stands for.
  struct BindPair {
    static void Describe(Vell::TypeBuilder<BindPair>& type);

    std::string Name;                    ///< The name that scripts find the object by; unique within the table.
    Vell::Ref<Vell::GameObject> Widget;  ///< The object so named.
  };

  using Objects = Vell::OrderedMap<std::string, Vell::Ref<Vell::GameObject>>;

  /// A name that stands twice throws the first time, and the objects from there on are lost.
  const Objects& Lookup();
  /// The object of that name, or nil when the table has none.
  Vell::Ref<Vell::GameObject> Find(const std::string& key);
  /// False, changing nothing, when the name is taken.
  bool Add(const std::string& key, const Vell::Ref<Vell::GameObject>& object);

 private:
  using Pairs = std::shared_ptr<std::vector<BindPair>>;

  /// Scripts see the pairs only until the map is built. They are kept for the sake of clones.
  Pairs binds = std::make_shared<std::vector<BindPair>>();
  bool bindsDropped = false;
  std::optional<Objects> lookup;
};

}  // namespace Halcyra
