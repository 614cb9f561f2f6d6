/*
 * Finds variables by name and starts the binds at and below a table. The template's list is
 * indexed on the first lookup, and the walk from `OnCreate` can cause that lookup through the
 * binds it initialises.
 */
#include "ui/framework/variables/UIVariableTable.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/framework/variables/UIVariableBind.h"

namespace Halcyra {

using namespace Vell;

namespace {

void InitializeBinds(const Transform& node) {
  for (UIVariableBind* bind : node.GetComponents<UIVariableBind>()) bind->Initialize();
  for (int i = 0; i < node.ChildCount(); ++i) {
    // A child with a table of its own is left out with all below it, as that table binds them.
    if (!node.GetChild(i).GetComponent<UIVariableTable>()) InitializeBinds(node.GetChild(i));
  }
}

}  // namespace

const UIVariableTable::Variables& UIVariableTable::Lookup() {
  // The index is built once, so entries added to `variables` later are not found. Null entries are
  // skipped.
  if (lookup) return *lookup;
  lookup.emplace();
  for (const std::shared_ptr<UIVariable>& variable : variables) {
    if (variable && !lookup->try_emplace(variable->Name(), variable).second)
      throw Error("{} has two variables named \"{}\"", Name(), variable->Name());
  }
  return *lookup;
}

std::shared_ptr<UIVariable> UIVariableTable::FindVariable(const std::string& name) {
  const auto* variable = Lookup().Find(name);
  return variable ? *variable : nullptr;
}

void UIVariableTable::OnCreate() { InitializeBinds(GetTransform()); }

void UIVariableTable::Describe(TypeBuilder<UIVariableTable>& type) {
  type.Field("variables", &UIVariableTable::variables)
      .Property("Lookup", &UIVariableTable::Lookup)
      .Method("FindVariable", &UIVariableTable::FindVariable);
}

}  // namespace Halcyra
