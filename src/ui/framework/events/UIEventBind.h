#pragma once

#include "ui/framework/events/UIEventTable.h"

namespace Halcyra {

/// Raises events of the nearest table when something happens to its widget. A name that the table lacks raises nothing.
class UIEventBind : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<UIEventBind>& type);

  /// Takes the table that the template names, or else the nearest one.
  void RefreshEventTable();
  /// The table whose events it raises; none until it has found one.
  const Vell::Ref<UIEventTable>& EventTable() const { return eventTable; }
  /// The signal of that event in its table; null without a table or when the table has no such event.
  std::shared_ptr<Signal> FindEvent(const std::string& name) const;

 protected:
  UIEventBind() = default;

  /// Raises the signal of that name, which it keeps once found. While the table lacks it, it asks again each time.
  void Raise(std::shared_ptr<Signal>& signal, const std::string& name, const Vell::Values& args = {}) const;
  void OnCreate() override { RefreshEventTable(); }

 private:
  Vell::Ref<UIEventTable> eventTable;
};

}  // namespace Halcyra
