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

  const Signals& EventTable();
  /// Null for a name that the template does not declare.
  std::shared_ptr<Signal> GetEventSignal(const std::string& eventName);

  /// For such a name it warns, and gives a handle that does nothing.
  std::shared_ptr<SignalHandle> ListenEvent(const std::string& eventName, const SignalDelegate& callback);
  void ClearEvent(const std::string& eventName);
  void ClearAllEvents();

 private:
  std::vector<std::string> events;
  std::optional<Signals> eventTable;
};

}  // namespace Halcyra
