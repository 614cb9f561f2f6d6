/*
 * Connects a bind to the variables of its table and lets go of them at the end. `Initialize`
 * settles the table first and then calls the derived class's `BindVariables`, since every lookup
 * goes through `tableInUse`. `Follow` gathers the subscriptions in `following`, and clearing that
 * list ends them.
 */
#include "ui/framework/variables/UIVariableBind.h"

#include "core/logging/LogSystem.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void UIVariableBind::Initialize() {
  // Both the bind's own `OnCreate` and the table's walk over its binds come here, in either order.
  // The flag is set before binding, so a second call, or one made during the binding, returns at
  // once.
  if (std::exchange(binded, true)) return;
  RefreshVariableTable();
  BindVariables();
}

void UIVariableBind::RefreshVariableTable() {
  if (!variableTable) variableTable = GetComponentInParent<UIVariableTable>(true);
  tableInUse = variableTable;
}

std::shared_ptr<UIVariable> UIVariableBind::FindVariable(const std::string& name) const {
  return name.empty() || !tableInUse ? nullptr : tableInUse->FindVariable(name);
}

std::shared_ptr<UIVariable> UIVariableBind::Follow(const std::string& name, const Action& onChanged,
                                                   const Action& onInitialized) {
  std::shared_ptr<UIVariable> variable = FindVariable(name);
  if (variable) {
    following.emplace_back(variable->OnValueInitialized.Add(onInitialized ? onInitialized : onChanged));
    following.emplace_back(variable->OnValueChanged.Add(onChanged));
  } else if (!name.empty()) {
    LogSystem::GetLogger(LoggerName()).LogWarning("{0} can not find a variable {1}", Name(), name);
  }
  return variable;
}

void UIVariableBind::Dispose() {
  // Here and not in `OnDestroy`, which a bind on an object that was never active does not get.
  if (std::exchange(binded, false)) Guarded([this] { UnbindVariables(); });
  // Drops whatever is still followed when an override of `UnbindVariables` does not call the base
  // one.
  following.clear();
  Behaviour::Dispose();
}

void UIVariableBind::Describe(TypeBuilder<UIVariableBind>& type) {
  type.Alias("Halcyra.UIVariableBind")
      .Field("variableTable", &UIVariableBind::variableTable)
      .Property("VariableTable", &UIVariableBind::VariableTable)
      .Property("binded", &UIVariableBind::binded)
      .Method("BindVariables", &UIVariableBind::BindVariables)
      .Method("UnbindVariables", &UIVariableBind::UnbindVariables)
      .Method("FindVariable", &UIVariableBind::FindVariable)
      .Method("RefreshVariableTable", &UIVariableBind::RefreshVariableTable);
}

}  // namespace Halcyra
