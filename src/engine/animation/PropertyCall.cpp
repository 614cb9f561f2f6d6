/*
 * Moves values between track values and an object's properties by posing as a script call. Get and
 * Set put a Frame on the stack and hand it to the property's binding, which reads the receiver and
 * the argument from it or pushes its result into it. Suits tells beforehand which properties fit;
 * for other kinds of value the frame throws.
 */
#include "engine/animation/PropertyCall.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <variant>

#include "engine/base/Color.h"
#include "engine/base/Error.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/base/Vector4.h"
#include "engine/object/Object.h"
#include "engine/reflect/CallFrame.h"

namespace Vell::PropertyCall {
namespace {

/// A call whose receiver is the object, and whose one argument or result is the value.
class Frame final : public CallFrame {
 public:
  Frame(Object& object, const TrackValue& value) : value(value), object(object) {}

  // The receiver and the value. The slot numbers are ignored, because the kind of read already
  // tells the two apart.
  int Count() const override { return 2; }
  bool IsNil(int) const override { return false; }
  bool IsTable(int) const override { return false; }

  ObjectCell* ReadObject(int, const Type&) override { return object.Cell(); }
  // Tracks carry floats, so a flag turns on halfway between 0 and 1.
  bool ReadBool(int) override { return value[0] >= 0.5f; }
  double ReadNumber(int) override { return value[0]; }
  // Rounds to the nearest, with halves away from zero: 2.5 gives 3 and -2.5 gives -3.
  int64_t ReadInteger(int) override { return std::llround(value[0]); }
  // The result lives in the frame's variant, which avoids an allocation. It stays valid until the
  // next ReadInstance or the end of the frame.
  void* ReadInstance(int, const Type& type) override {
    if (&type == &TypeOf<Vector2>()) return &instance.emplace<Vector2>(value[0], value[1]);
    if (&type == &TypeOf<Vector3>()) return &instance.emplace<Vector3>(value[0], value[1], value[2]);
    if (&type == &TypeOf<Vector4>()) return &instance.emplace<Vector4>(value[0], value[1], value[2], value[3]);
    if (&type == &TypeOf<Color>()) return &instance.emplace<Color>(value[0], value[1], value[2], value[3]);
    Refuse();
  }

  void PushBool(bool result) override { value[0] = result ? 1 : 0; }
  void PushNumber(double result) override { value[0] = static_cast<float>(result); }
  // A float holds whole numbers exactly up to 16777216; larger ones may be rounded.
  void PushInteger(int64_t result) override { value[0] = static_cast<float>(result); }
  void PushCopy(const Type&, const void* result, size_t size) override {
    // Relies on vectors and colours being plain runs of floats in track order. The smaller size
    // bounds the copy, and for a Vector2 the components after the second keep what they had.
    std::memcpy(value.data(), result, std::min(size, sizeof value));
  }

  std::string_view ReadText(int) override { Refuse(); }
  Boxed ReadShared(int, const Type&) override { Refuse(); }
  const Type* ReadType(int) override { Refuse(); }
  std::shared_ptr<ScriptRef> ReadFunction(int) override { Refuse(); }
  Value ReadValue(int) override { Refuse(); }
  void ReadArray(int, FunctionRef<void(int)>) override { Refuse(); }
  void ReadTable(int, FunctionRef<void(int, int)>) override { Refuse(); }
  void PushNil() override { Refuse(); }
  void PushText(std::string_view) override { Refuse(); }
  void PushObject(ObjectCell*) override { Refuse(); }
  void PushShared(const Boxed&) override { Refuse(); }
  void PushPart(const Type&, void*) override { Refuse(); }
  void PushType(const Type*) override { Refuse(); }
  void PushScript(const ScriptRef&) override { Refuse(); }
  void PushFunction(std::shared_ptr<NativeFunction>) override { Refuse(); }
  void PushValue(const Value&) override { Refuse(); }
  void PushArray(size_t, FunctionRef<void(size_t)>) override { Refuse(); }
  void PushTable(size_t, FunctionRef<void()>) override { Refuse(); }

  TrackValue value;

 private:
  // Being noreturn, it lets the overrides that have a result end without a return statement.
  [[noreturn]] void Refuse() const { throw Error("A track cannot move this property of {}", object.ToString()); }

  Object& object;
  std::variant<Vector2, Vector3, Vector4, Color> instance;
};

}  // namespace

bool Suits(const Member& member) {
  // The two parameters are the receiver and the new value, so index 1 below is the value's shape.
  if (member.kind != Member::Kind::Property || member.setter.parameters.size() != 2) return false;
  const Shape& shape = *member.setter.parameters[1];
  using enum Shape::Kind;
  // The instance's type is looked up after this test, once the shape is known to have one.
  if (shape.kind != Instance) return shape.kind == Bool || shape.kind == Integer || shape.kind == Number;
  const Vell::Type* type = &shape.type();
  return type == &TypeOf<Vector2>() || type == &TypeOf<Vector3>() || type == &TypeOf<Vector4>() ||
         type == &TypeOf<Color>();
}

TrackValue Get(Object& object, const Binding& getter) {
  // Components that the getter does not write keep their initial value from the empty braces.
  Frame frame(object, {});
  getter(frame);
  return frame.value;
}

void Set(Object& object, const Binding& setter, const TrackValue& value) {
  Frame frame(object, value);
  setter(frame);
}

}  // namespace Vell::PropertyCall
