#pragma once

#include <cstdint>
#include <functional>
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

  struct PayloadItem;

  /// What the caller keeps of one feature. It names the feature's table until the feature is removed.
  class PayloadHandle {
   public:
    static void Describe(Vell::TypeBuilder<PayloadHandle>& type);

    /// The importance that the feature was added with; higher is kept longer.
    int Priority() const { return priority; }
    /// Whether the feature is enabled.
    bool EnableTable() const { return enableTable; }

   private:
    friend class QualityBudget;

    int priority = 0;
    bool enableTable = false;
    std::weak_ptr<PayloadItem> node;  ///< The feature; it expires once the feature is removed.
  };
  using Handle = std::shared_ptr<PayloadHandle>;

  /// One feature, as a table holds it.
  struct PayloadItem {
    int Payload = 0;
    Vell::Action Enable;
    Vell::Action Disable;
    std::weak_ptr<PayloadHandle> Handle;
  };

  /// The features of one priority, oldest first.
  struct PayloadList {
    std::list<std::shared_ptr<PayloadItem>> items;
    int64_t Payload = 0;  ///< The sum of the items' costs.
  };

  /// The enabled features go lowest priority first, so that the least important are disabled first; the disabled ones
  /// highest first, so that the most important are enabled first.
  using EnableComparer = std::less<int>;
  using DisableComparer = std::greater<int>;

  /// An empty budget of that limit.
  explicit QualityBudget(int budget) : budget(budget) {}

  /// The limit that the enabled features' total cost keeps within.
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
  /// No list in either table is empty.
  std::map<int, PayloadList, EnableComparer> enableTable;
  std::map<int, PayloadList, DisableComparer> disableTable;

  int64_t RoomAt(int priority) const;
  void Downgrade(int roomToLeave);
  void Upgrade();
  void Enter(const std::shared_ptr<PayloadItem>& item, int priority, bool enabled);
  bool Leave(const std::shared_ptr<PayloadItem>& item, int priority, bool enabled);

  int budget;
  int64_t payload = 0;
};

}  // namespace Halcyra
