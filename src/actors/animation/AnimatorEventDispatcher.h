#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/scheduler/Signal.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/object/Behaviour.h"
#include "engine/tasks/Waitable.h"

namespace Halcyra {

/// What a listener of an animator event gets: the event's parameter and the state that raised it.
using AnimatorEventHandler = Vell::Callback<void(const std::string& param, const Vell::AnimatorStateInfo& state)>;

/// Finishes the first time its animator event is raised, and then stops listening.
class WaitAnimatorEvent final : public Vell::Waitable {
 public:
  static void Describe(Vell::TypeBuilder<WaitAnimatorEvent>& type);

  bool KeepWaiting() override { return !finished; }
  /// True once the event has been raised; it never goes back to false.
  bool IsFinished() const { return finished; }

 private:
  friend class AnimatorEventDispatcher;

  bool finished = false;
  std::shared_ptr<SignalHandle> handle;
};

/// The named events of one animator object. State behaviours raise them and the actor's triggers and the scripts
/// listen; a name is matched exactly, case included. An event that nobody has listened to is dropped.
class AnimatorEventDispatcher final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<AnimatorEventDispatcher>& type);

  /// Calls the listeners of that name in the order they were added. A listener's exception leaves at once.
  void DispatchEvent(const std::string& eventName, const std::string& param, const Vell::AnimatorStateInfo& stateInfo);

  /// Adds a listener; disposing the handle takes exactly that one off. Throws when the handler is missing.
  std::shared_ptr<SignalHandle> ListenEvent(const std::string& eventName, const AnimatorEventHandler& handler);
  /// A waiting object that finishes at the next event of that name.
  std::shared_ptr<WaitAnimatorEvent> WaitEvent(const std::string& eventName);
  /// Calls `complete` at the next event of that name, once. A missing `complete` is an assertion failure.
  void WaitEvent(const std::string& eventName, const AnimatorEventHandler& complete);

  /// How many names have a signal. An entry stays when its last listener goes.
  int Count() const { return static_cast<int>(eventTable.size()); }

 private:
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
  };

  Signal& SignalOf(const std::string& eventName);

  // Shared, so that a signal that is running stays while a listener adds other names.
  std::unordered_map<std::string, std::shared_ptr<Signal>, NameHash, std::equal_to<>> eventTable;
};

}  // namespace Halcyra
