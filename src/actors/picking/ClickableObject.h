#pragma once

#include <list>
#include <optional>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/object/Behaviour.h"

namespace Vell {
class Collider;
}  // namespace Vell

namespace Halcyra {

class Clickable;

/// A thing that a tap can pick. Its parts, the `Clickable` components that name it as their owner, hold its colliders.
class ClickableObject final : public Vell::Behaviour {
 public:
  using Entry = std::list<Vell::Ref<Clickable>>::iterator;

  static void Describe(Vell::TypeBuilder<ClickableObject>& type);

  /// Replaces the listener; none clears it.
  void SetClickListener(Vell::Action listener) { clickListener = std::move(listener); }
  /// Switches the colliders of every part on or off; parts that join later follow.
  void SetClickable(bool enabled);
  bool IsClickable() const { return clickable; }
  /// Gives the part the current switch and keeps it.
  Entry AddClickable(Clickable& part);
  void RemoveClickable(Entry entry) { clickables.erase(entry); }
  /// Runs the listener, if there is one.
  void TriggerClick() const { clickListener(); }

 private:
  std::list<Vell::Ref<Clickable>> clickables;
  bool clickable = true;  ///< Whether taps reach the parts' colliders; false switches them all off.
  Vell::Action clickListener;
};

/// Marks the colliders on its object as a part of a tappable thing, its owner.
class Clickable final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<Clickable>& type);

  ClickableObject* Owner() const { return owner ? owner.Get() : nullptr; }
  /// Normally set in the template; once created, the part leaves its old owner and joins the new one.
  void SetOwner(ClickableObject* value);
  /// Switches each of its colliders on or off.
  void SetClickable(bool enabled);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Vell::Ref<ClickableObject> owner;  ///< The tappable thing this part belongs to; none makes a part of nothing.
  std::vector<Vell::Ref<Vell::Collider>> colliders;
  std::optional<ClickableObject::Entry> node;
};

}  // namespace Halcyra
