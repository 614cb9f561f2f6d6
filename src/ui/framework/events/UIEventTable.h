#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/scheduler/Signal.h"
#include "engine/object/Behaviour.h"

namespace Halcyra {

/// The events of a UI template, or of a part of one. The binds below it raise them, and scripts listen by name.
class UIEventTable final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<UIEventTable>& type);

  using Signals = std::map<std::string, std::shared_ptr<Signal>>;

  /// Every event of the table by its name, made from `events` the first time it is asked for.
  const Signals& EventTable();
  /// Null for a name that the template does not declare.
  std::shared_ptr<Signal> GetEventSignal(const std::string& eventName);

  /// For such a name it warns, and gives a handle that does nothing.
  std::shared_ptr<SignalHandle> ListenEvent(const std::string& eventName, const SignalDelegate& callback);
  /// Takes every listener off the named event; warns for a name that the template does not declare.
  void ClearEvent(const std::string& eventName);
  /// Takes every listener off every event of the table.
  void ClearAllEvents();

 private:
  /// The names of the events that the template declares; binds below raise them, scripts listen to them.
  std::vector<std::string> events;
  std::optional<Signals> eventTable;
};

}  // namespace Halcyra
