#pragma once

#include <string_view>

namespace Vell {

class Object;
class Value;

/// Calls a method of an object, or sets a property, by the name that scripts know it under. A method that takes no
/// argument is called without it. False when the object has no such member; throws when the argument does not suit.
bool CallByName(Object& target, std::string_view name, const Value& argument);

}  // namespace Vell
