#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace Vell {

class ScriptRef;

/// What every callback's target knows, whatever its signature.
class CallbackTarget {
 public:
  virtual ~CallbackTarget() = default;

  /// False once the Lua state behind a script's function has gone.
  virtual bool IsAlive() const { return true; }
  virtual bool IsSameAs(const CallbackTarget& other) const { return this == &other; }
  /// The script's function, or null for a native one.
  virtual const ScriptRef* Script() const { return nullptr; }
};

template <class Signature>
class Callback;

/// A native or Lua function. Copies are equal, and so are two made from the same Lua function.
/// Calling a missing one does nothing and gives the default result; one may be replaced or dropped while it runs.
template <class Result, class... Args>
class Callback<Result(Args...)> {
 public:
  class Target : public CallbackTarget {
   public:
    virtual Result Call(Args... args) = 0;
  };

  Callback() = default;
  Callback(std::nullptr_t) {}
  explicit Callback(std::shared_ptr<Target> target) : target(std::move(target)) {}

  template <class Function>
  requires(!std::is_same_v<Function, Callback> && std::is_invocable_r_v<Result, Function&, Args...>)
      Callback(Function function)
      : target(static_cast<Target*>(new Native<Function>(std::move(function)))) {}

  explicit operator bool() const { return target && target->IsAlive(); }

  Result operator()(Args... args) const {
    if (!*this) return Result();
    const std::shared_ptr<Target> running = target;
    return running->Call(std::forward<Args>(args)...);
  }

  bool operator==(const Callback& other) const {
    return target == other.target || (target && other.target && target->IsSameAs(*other.target));
  }
  bool operator==(std::nullptr_t) const { return !*this; }

  /// Empties this and returns what it held: `onDone.Take()()` fires once, and keeps a callback set meanwhile.
  Callback Take() { return std::exchange(*this, nullptr); }

  const std::shared_ptr<Target>& GetTarget() const { return target; }

 private:
  template <class Function>
  class Native final : public Target {
   public:
    explicit Native(Function function) : function(std::move(function)) {}
    Result Call(Args... args) override { return static_cast<Result>(function(std::forward<Args>(args)...)); }

   private:
    Function function;
  };

  std::shared_ptr<Target> target;
};

using Action = Callback<void()>;

template <class Signature>
class FunctionRef;

/// Borrows a function for the length of one call, without allocating.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
 public:
  template <class Function>
  requires std::is_invocable_r_v<Result, const Function&, Args...> FunctionRef(const Function& function)
      : function(&function), call([](const void* erased, Args... args) -> Result {
          return (*static_cast<const Function*>(erased))(std::forward<Args>(args)...);
        }) {}

  Result operator()(Args... args) const { return call(function, std::forward<Args>(args)...); }

 private:
  const void* function;
  Result (*call)(const void*, Args...);
};

}  // namespace Vell
