#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>

#include "engine/base/Callback.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// Keeps the total cost of optional features within a limit by enabling the most important ones that fit.
/// A higher priority is more important; among equals the oldest goes first. A callback runs once the books are up to
/// date, so it may use the budget; what it throws is logged.
class QualityBudget {
 public:
  static void Describe(Vell::TypeBuilder<QualityBudget>& type);

  /// One feature.
  class PayloadHandle {
   public:
    static void Describe(Vell::TypeBuilder<PayloadHandle>& type);

    int Priority() const { return priority; }
    /// Whether the feature is enabled.
    bool EnableTable() const { return enabled; }

   private:
    friend class QualityBudget;

    int priority = 0;
    int payload = 0;
    bool enabled = false;
    Vell::Action enable;
    Vell::Action disable;
  };
  using Handle = std::shared_ptr<PayloadHandle>;

  explicit QualityBudget(int budget) : budget(budget) {}

  int Budget() const { return budget; }
  /// Disables features until the total fits, or enables waiting ones up to the first that does not.
  void SetBudget(int value);
  /// The total cost of the enabled features.
  int64_t Payload() const { return payload; }

  /// Calls one of the two callbacks, after disabling less important features if that leaves room to spare.
  Handle AddPayload(int priority, int cost, const Vell::Action& enable, const Vell::Action& disable);
  /// Calls nothing; the room is used at the next `SetBudget`. Throws when the feature is not in this budget.
  void RemovePayload(const Handle& handle);

 private:
  /// The features of each priority; no list is empty.
  using Table = std::map<int, std::list<Handle>>;

  Table& TableOf(const PayloadHandle& item) { return item.enabled ? enableTable : disableTable; }
  int64_t RoomAt(int priority) const;
  void Downgrade(int roomToLeave);
  void Upgrade();
  void Enter(const Handle& item, bool enabled);
  bool Leave(const Handle& item);

  int budget;
  int64_t payload = 0;
  Table enableTable;
  Table disableTable;
};

}  // namespace Halcyra
