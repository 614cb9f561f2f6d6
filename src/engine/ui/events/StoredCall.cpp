/*
 * Runs a listener stored in a template by handing its value to the first object that has the named
 * member: the target itself, or else, for a game object, one of its components in order.
 */
#include "engine/ui/events/StoredCall.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/CallByName.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell::UI {
namespace {

Value ValueOf(const Json& json) {
  if (json.IsBool()) return json.AsBool();
  // Integers are picked out before the general number test, so that they reach the member as
  // integers and not as doubles.
  if (json.GetKind() == Json::Kind::Integer) return json.AsInteger();
  return json.IsNumber() ? Value(json.AsDouble()) : Value(json.AsText());
}

}  // namespace

void StoredCall::Run(const Value& eventValue) const {
  if (!target) return;
  const Value value = argument.IsNull() ? eventValue : ValueOf(argument);
  if (CallByName(*target, method, value)) return;
  if (const Ref<GameObject> object = target.As<GameObject>()) {
    for (Component* component : object->Components()) {
      if (CallByName(*component, method, value)) return;
    }
  }
  throw Error("{} has no member \"{}\" that a stored listener can call", target->ToString(), method);
}

void StoredCall::Describe(TypeBuilder<StoredCall>& type) {
  type.Unnamed();
  type.Field("target", &StoredCall::target)
      .Field("method", &StoredCall::method)
      .Field("argument", &StoredCall::argument);
}

}  // namespace Vell::UI
