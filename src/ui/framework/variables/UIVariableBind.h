#pragma once

#include <vector>

#include "ui/framework/variables/UIVariableTable.h"

namespace Halcyra {

/// Keeps one property of a widget in step with variables of the nearest table, from the table's creation or its own,
/// whichever comes first, until it is destroyed.
class UIVariableBind : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<UIVariableBind>& type);

  /// Binds, the first time only.
  void Initialize();
  /// Takes the table that the template names, or else the nearest one.
  void RefreshVariableTable();
  /// The table whose variable it follows; none until it has found one.
  const Vell::Ref<UIVariableTable>& VariableTable() const { return tableInUse; }
  /// Null for an empty name, and without a table.
  std::shared_ptr<UIVariable> FindVariable(const std::string& name) const;

  /// Calls `Follow` for each variable, then shows the current values.
  virtual void BindVariables() = 0;
  /// An override forgets its variables, and calls this one to stop following them.
  virtual void UnbindVariables() { following.clear(); }

  /// True from the first binding until the bind is destroyed; its variables are followed meanwhile.
  bool binded = false;

 protected:
  /// Has `onChanged` called when the variable of that name changes, and `onInitialized` (by default the same) when it
  /// is initialised. Null for an empty name; also, with a warning, when there is no such variable.
  std::shared_ptr<UIVariable> Follow(const std::string& name, const Vell::Action& onChanged,
                                     const Vell::Action& onInitialized = {});

  /// The module that its warnings are logged under; by default its class.
  virtual std::string LoggerName() const { return std::string(GetType().Name()); }

  void OnCreate() override { Initialize(); }
  void Dispose() override;

 private:
  /// The table whose variables are bound; nil takes the nearest table above, inactive ones too.
  Vell::Ref<UIVariableTable> variableTable;
  Vell::Ref<UIVariableTable> tableInUse;
  std::vector<Vell::Subscription> following;
};

}  // namespace Halcyra
