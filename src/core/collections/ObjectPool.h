#pragma once

#include <deque>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Log.h"

namespace Halcyra {

/// Recycles short-lived objects. The pool owns them all, and they last as long as it does.
template <class T>
class ObjectPool {
 public:
  /// The action runs on every released element.
  explicit ObjectPool(Vell::Callback<void(T&)> actionOnRelease = {}) : actionOnRelease(std::move(actionOnRelease)) {}

  /// The element released last, or a new one.
  T& Get() {
    if (released.empty()) return elements.emplace_back();
    T& element = *released.back();
    released.pop_back();
    return element;
  }

  /// Takes an element back. Releasing it twice in a row is logged and otherwise ignored.
  void Release(T& element) {
    if (!released.empty() && released.back() == &element) {
      return Vell::Log::Error("Internal error. Trying to destroy object that is already released to pool.");
    }
    actionOnRelease(element);
    released.push_back(&element);
  }

 private:
  Vell::Callback<void(T&)> actionOnRelease;
  std::deque<T> elements;
  std::vector<T*> released;
};

}  // namespace Halcyra
