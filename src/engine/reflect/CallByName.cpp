/*
 * Finds a member by name along the target's lineage and calls its binding with native values in
 * place of a script's. CallByName prefers a property's setter, then an overload that takes the
 * argument, then one without it. ValueFrame feeds the values to the binding, throws for kinds it
 * cannot supply and ignores the results.
 */
#include "engine/reflect/CallByName.h"

#include "engine/base/Error.h"
#include "engine/object/Object.h"
#include "engine/reflect/CallFrame.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/reflect/Value.h"

namespace Vell {
namespace {

/// A call whose arguments are native values, and whose results are dropped.
class ValueFrame final : public CallFrame {
 public:
  explicit ValueFrame(std::vector<Value> arguments) : arguments(std::move(arguments)) {}

  int Count() const override { return static_cast<int>(arguments.size()); }
  // Slots past the end count as nil, and the readers below check this before they index.
  bool IsNil(int slot) const override { return slot >= Count() || arguments[slot].IsNil(); }
  bool IsTable(int) const override { return false; }

  bool ReadBool(int slot) override { return Read<bool>(slot); }
  double ReadNumber(int slot) override { return ReadValue(slot).AsNumber(); }
  int64_t ReadInteger(int slot) override { return ReadValue(slot).AsInteger(); }
  // The view points into the string held in `arguments`, so it lasts as long as the frame does.
  std::string_view ReadText(int slot) override { return Read<std::string>(slot); }
  Value ReadValue(int slot) override { return IsNil(slot) ? Value() : arguments[slot]; }

  ObjectCell* ReadObject(int slot, const Type& type) override {
    ObjectCell* cell = IsNil(slot) ? nullptr : Read<Ref<Object>>(slot).Cell();
    // Nil passes as a null cell, but an object of another class throws.
    if (cell && !cell->type->IsA(type)) Refuse(slot);
    return cell;
  }

  void* ReadInstance(int slot, const Type& type) override {
    const Boxed& boxed = Read<Boxed>(slot);
    void* part = boxed.type->Upcast(boxed.instance.get(), type);
    if (!part) Refuse(slot);
    return part;
  }

  Boxed ReadShared(int slot, const Type&) override { Refuse(slot); }
  const Type* ReadType(int slot) override { Refuse(slot); }
  std::shared_ptr<ScriptRef> ReadFunction(int slot) override { Refuse(slot); }
  void ReadArray(int slot, FunctionRef<void(int)>) override { Refuse(slot); }
  void ReadTable(int slot, FunctionRef<void(int, int)>) override { Refuse(slot); }

  // Results are ignored, so a bound function that returns something can still be called.
  void PushNil() override {}
  void PushBool(bool) override {}
  void PushNumber(double) override {}
  void PushInteger(int64_t) override {}
  void PushText(std::string_view) override {}
  void PushObject(ObjectCell*) override {}
  void PushCopy(const Type&, const void*, size_t) override {}
  void PushShared(const Boxed&) override {}
  void PushPart(const Type&, void*) override {}
  void PushType(const Type*) override {}
  void PushScript(const ScriptRef&) override {}
  void PushFunction(std::shared_ptr<NativeFunction>) override {}
  void PushValue(const Value&) override {}
  void PushArray(size_t, FunctionRef<void(size_t)>) override {}
  void PushTable(size_t, FunctionRef<void()>) override {}

 private:
  [[noreturn]] static void Refuse(int slot) { throw Error("Argument {} of a call by name is of the wrong kind", slot); }

  template <class T>
  const T& Read(int slot) const {
    const T* value = IsNil(slot) ? nullptr : arguments[slot].Get<T>();
    if (!value) Refuse(slot);
    return *value;
  }

  std::vector<Value> arguments;
};

void Call(const Binding& binding, std::vector<Value> arguments) {
  ValueFrame frame(std::move(arguments));
  binding(frame);
}

/// Calls the first overload that takes just these arguments, with its defaults after them.
bool CallOverload(const Member& member, std::vector<Value> arguments) {
  for (const Overload& overload : member.overloads) {
    // Both counts include the receiver. With 3 parameters, 2 arguments and 1 default, one is
    // missing and the last default fills it.
    const ptrdiff_t missing = std::ssize(overload.binding.parameters) - std::ssize(arguments);
    // The choice goes by count alone: an argument of the wrong kind throws during the call and no
    // later overload is tried.
    if (overload.isStatic || missing < 0 || missing > std::ssize(overload.defaults)) continue;
    // Defaults belong to the last parameters, so the missing ones are taken from the end of the
    // list.
    arguments.insert(arguments.end(), overload.defaults.end() - missing, overload.defaults.end());
    // Moving is fine inside the loop because the function returns right after.
    Call(overload.binding, std::move(arguments));
    return true;
  }
  return false;
}

}  // namespace

bool CallByName(Object& target, std::string_view name, const Value& argument) {
  const Value receiver = Ref<Object>(target);
  for (const Type::Ancestor& ancestor : target.GetType().Lineage()) {
    const Member* member = ancestor.type->Description().FindMember(name);
    // The first type in the lineage that knows the name decides. If none of its overloads fits,
    // the result is false and the remaining types are not searched.
    if (!member) continue;
    // A setter receives the argument even when it is nil.
    if (member->kind == Member::Kind::Property && member->setter) {
      Call(member->setter, {receiver, argument});
      return true;
    }
    // A nil argument goes straight to the call with the receiver alone. Any other is offered
    // first, and dropped when no overload has room for it.
    return (!argument.IsNil() && CallOverload(*member, {receiver, argument})) || CallOverload(*member, {receiver});
  }
  return false;
}

}  // namespace Vell
