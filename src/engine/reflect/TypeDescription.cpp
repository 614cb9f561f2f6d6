/*
 * Collects what a class declares about itself and answers lookups by name. Methods, properties and
 * constants all pass through `Declare`, which keeps one entry per name and refuses a second kind
 * under it.
 */
#include "engine/reflect/TypeDescription.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace Vell {

const Member* TypeDescription::FindMember(std::string_view name) const {
  // Searches this class's own members, not its bases. The pointer leads into a vector, so adding a
  // member may invalidate it.
  const auto member = std::ranges::find(members, name, &Member::name);
  return member == members.end() ? nullptr : &*member;
}

Member& TypeDescription::Declare(std::string_view name, Member::Kind kind) {
  const auto known = std::ranges::find(members, name, &Member::name);
  if (known == members.end()) return members.emplace_back(Member{std::string(name), kind});
  if (known->kind != kind) throw Error("\"{}\" is described twice, as different kinds of member", name);
  return *known;
}

void TypeDescription::AddMethod(std::string_view name, const Binding& binding, bool isStatic) {
  std::vector<Overload>& overloads = Declare(name, Member::Kind::Method).overloads;
  // A module that extends another's class does so each time it registers.
  std::erase_if(overloads, [&](const Overload& known) {
    // The glue function and staticness identify an overload; the target is not compared. The old
    // entry goes with its defaults, so registering again does not pile them up.
    return known.binding.invoke == binding.invoke && known.isStatic == isStatic;
  });
  overloads.push_back({binding, {}, isStatic});
}

void TypeDescription::AddDefault(std::string_view name, Value value) {
  // Needs an earlier `AddMethod` under this name, since `back()` on an empty list is undefined.
  Declare(name, Member::Kind::Method).overloads.back().defaults.push_back(std::move(value));
}

void TypeDescription::AddProperty(std::string_view name, const Binding& getter, const Binding& setter, bool isStatic) {
  Member& member = Declare(name, isStatic ? Member::Kind::StaticProperty : Member::Kind::Property);
  member.getter = getter;
  member.setter = setter;
}

void TypeDescription::AddConstant(std::string_view name, Value value) {
  Declare(name, Member::Kind::Constant).constant = std::move(value);
}

// The name is held as a view, so its characters must outlive the description, as a string
// literal's do.
void TypeDescription::AddField(const StoredField& field) { fields.push_back(field); }

void TypeDescription::AddScriptName(std::string_view path) {
  if (std::ranges::find(scriptNames, path) == scriptNames.end()) scriptNames.emplace_back(path);
}

void TypeDescription::AddRequiredComponent(const Type& type) { requiredComponents.push_back(&type); }

int64_t CheckEnum(const Type& type, int64_t value) {
  const TypeDescription& description = type.Description();
  // Every member of an enumeration is a constant, so each can be read as a number.
  const auto hasValue = [value](const Member& member) { return member.constant.AsInteger() == value; };
  // With constants 0, 1 and 2, the value 2 is returned and 5 throws, unless the enumeration is
  // flags or open.
  if (!description.isEnum || description.isFlags || description.isOpen ||
      std::ranges::any_of(description.members, hasValue))
    return value;
  throw Error("{} is no value of {}", value, type.FullName());
}

}  // namespace Vell
