#pragma once

#include <memory>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/object/Behaviour.h"
#include "ui/framework/variables/UIVariable.h"

namespace Halcyra {

/// The variables of a UI template, or of a part of one. When it is created it binds every bind below it, down to the
/// next table, so that those on inactive objects follow their variables too.
class UIVariableTable final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<UIVariableTable>& type);

  using Variables = Vell::OrderedMap<std::string, std::shared_ptr<UIVariable>>;

  /// A name that stands twice throws the first time, and the variables from there on are lost.
  const Variables& Lookup();
  /// The variable of that name, or nil when the table has none.
  std::shared_ptr<UIVariable> FindVariable(const std::string& name);

 private:
  void OnCreate() override;

  /// The template's variables, each with its name, type and first value; names must differ.
  std::vector<std::shared_ptr<UIVariable>> variables;
  std::optional<Variables> lookup;
};

}  // namespace Halcyra
