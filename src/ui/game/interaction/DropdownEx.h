#pragma once

#include <vector>

#include "engine/ui/widgets/Dropdown.h"

namespace Halcyra {

/// A dropdown that reports whether its list is open, and shows some objects while it is and others while it is not.
class DropdownEx final : public Vell::UI::Dropdown {
 public:
  using ListChange = Vell::Event<bool>;

  static void Describe(Vell::TypeBuilder<DropdownEx>& type);

  bool ListShowStatus() const { return listShowStatus; }
  /// A different value is announced, then shown, then stored: listeners still read the old one.
  void SetListShowStatus(bool value);
  /// Raised with true when the list opens and with false when it closes.
  ListChange& OnShowStatusChange() { return onShowStatusChange; }
  /// Adds a listener that gets true when the list opens and false when it closes.
  void AddListChangeListener(const ListChange::Handler& callback) { onShowStatusChange.Add(callback); }
  /// Removes a listener that `AddListChangeListener` added; nothing for one it never added.
  void RemoveListChangeListener(const ListChange::Handler& callback) { onShowStatusChange.Remove(callback); }
  /// Activates `activeGameObject` and deactivates `inactiveGameObject` when open, and the other way round.
  void ShowGameObject(bool open) const;

  std::vector<Vell::Ref<Vell::GameObject>> activeGameObject;    ///< Shown while the list is open.
  std::vector<Vell::Ref<Vell::GameObject>> inactiveGameObject;  ///< Shown while it is closed.

 protected:
  Vell::Ref<Vell::GameObject> CreateDropdownList(Vell::GameObject& original) override;
  void DestroyDropdownList(Vell::GameObject& shown) override;

 private:
  ListChange onShowStatusChange;
  bool listShowStatus = false;  ///< Whether the list is open.
};

}  // namespace Halcyra
