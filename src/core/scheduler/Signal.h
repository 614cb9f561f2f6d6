#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "engine/reflect/Value.h"

namespace Halcyra {

/// A signal's callback. A script's function gets the values as its arguments.
using SignalDelegate = Vell::Callback<void(const Vell::Values&)>;

/// Takes one callback off its signal. Merely dropping the handle leaves the callback on.
class SignalHandle {
 public:
  static void Describe(Vell::TypeBuilder<SignalHandle>& type);

  SignalHandle(std::weak_ptr<Vell::EventBase> signal, Vell::Listener listener)
      : signal(std::move(signal)), listener(std::move(listener)) {}

  /// Does nothing the second time, or once the signal has gone. Throws when `Signal::Clear` removed the callback.
  void Dispose();

 private:
  std::weak_ptr<Vell::EventBase> signal;
  Vell::Listener listener;
};

/// A multicast event whose callbacks take values of any type.
class Signal {
 public:
  /// Throws when the callback is missing.
  std::shared_ptr<SignalHandle> Add(const SignalDelegate& callback);
  /// Calls the callbacks in the order added. An exception leaves at once.
  void Invoke(const Vell::Values& args = {}) const;
  void Clear();

 private:
  using Delegates = Vell::Event<const Vell::Values&>;

  std::shared_ptr<Delegates> signalDelegates;
};

}  // namespace Halcyra
