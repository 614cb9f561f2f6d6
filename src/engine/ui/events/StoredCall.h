#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Json.h"
#include "engine/reflect/Stored.h"
#include "engine/reflect/Value.h"

namespace Vell::UI {

/// A listener written in a template: a method or a property of an object, by the name that scripts know it under.
struct StoredCall {
  static void Describe(TypeBuilder<StoredCall>& type);

  Ref<Object> target;  ///< A component, or a game object, whose components are searched as well.
  /// The member to call by its script name: a method gets the value unless it takes none; a property is set to it.
  std::string method;
  Json argument;  ///< A number, text or boolean to pass in place of the event's own value.

  /// Does nothing when the target is missing; throws when it has no such member.
  void Run(const Value& eventValue) const;
};

/// A widget's event. The listeners of its template run first, and clearing the event leaves them in place.
template <class... Args>
class WidgetEvent : public Event<Args...> {
 public:
  void Raise(Args... args) const {
    for (const StoredCall& call : storedCalls) call.Run(ToValue(args...));
    this->Invoke(args...);
  }

  std::vector<StoredCall> storedCalls;

 private:
  template <class... Given>
  static Value ToValue(const Given&... given) {
    if constexpr (std::is_constructible_v<Value, const Given&...>) {
      return Value(given...);
    } else {
      return Value::Copy(given...);
    }
  }
};

}  // namespace Vell::UI

/// A template gives a widget's event as the array of its stored calls.
template <class... Args>
struct Vell::Stored<Vell::UI::WidgetEvent<Args...>> {
  using Self = UI::WidgetEvent<Args...>;
  using Calls = Stored<std::vector<UI::StoredCall>>;
  static constexpr StoredForm form = Calls::form;

  static void Load(Self& event, const Json& json, LoadContext& context) {
    Calls::Load(event.storedCalls, json, context);
  }
  static void Clone(const Self& from, Self& to, const CloneMap& map) {
    Calls::Clone(from.storedCalls, to.storedCalls, map);
  }
};
