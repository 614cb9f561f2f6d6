/*
 * Turns reflected shapes into LuaCATS type text by recursing through nested shapes; TypeOf adds
 * "|nil" to what BareTypeOf gives. Asking for a type has a side effect: BareTypeOf also notes
 * unregistered classes and generic shapes on the object, each once in its lifetime, and the two
 * Take methods hand those lists over and empty them. BareTypeOf and FunctionSignature call each
 * other for function types, with the same substitutions passed all the way down.
 */
#include "lua/reference/AnnotationTypes.h"

#include <fmt/format.h>

#include <cctype>
#include <set>

#include "engine/reflect/Type.h"

namespace Qelua {

using namespace Vell;

namespace {

// Each part between dots must start with a letter or underscore: "Vell.UI" passes, while
// "Vell..UI", "Vell.2D" and "List<int>" do not.
bool IsDottedName(std::string_view name) {
  if (name.empty() || name.front() == '.' || name.back() == '.') return false;
  // The start counts as the place after a dot, so a leading digit fails by the same test as one
  // after a dot.
  bool afterDot = true;
  for (const char letter : name) {
    // The character functions are undefined for negative values, which a plain char can hold,
    // hence the cast.
    const auto unsignedLetter = static_cast<unsigned char>(letter);
    if (letter == '.') {
      if (afterDot) return false;
      afterDot = true;
    } else if (std::isalpha(unsignedLetter) || letter == '_' || (!afterDot && std::isdigit(unsignedLetter))) {
      afterDot = false;
    } else {
      return false;
    }
  }
  return true;
}

/// Anything but letters, digits and dots becomes one underscore.
std::string MadeDotted(std::string_view name) {
  std::string made;
  for (const char letter : name) {
    const bool plain = std::isalnum(static_cast<unsigned char>(letter)) || letter == '.' || letter == '_';
    if (plain) {
      made += letter;
    } else if (!made.empty() && made.back() != '_') {
      // A run of other characters gives one underscore and a leading run none: "List<int, int>"
      // becomes "List_int_int", its last underscore cut off below.
      made += '_';
    }
  }
  while (!made.empty() && (made.back() == '_' || made.back() == '.')) made.pop_back();
  return made;
}

/// A type that is a union or a function has to be in brackets before "[]" or "|nil".
std::string Grouped(std::string type) {
  // Without the brackets an array of "A|nil" would read as "A|nil[]", which is A or an array of
  // nil.
  const bool compound = type.find('|') != std::string::npos || type.starts_with("fun(");
  return compound ? "(" + type + ")" : type;
}

/// Whether the binding makes the class from a table: a plain value, whose writable properties are set from its keys.
bool IsMadeFromTables(const Type& type) { return type.IsRegistered() && !type.Description().defaultValue.empty(); }

}  // namespace

std::string AnnotationTypes::ParameterTypeOf(const Shape& shape, const Substitutions& substitutions) {
  const std::string type = TypeOf(shape, substitutions);
  // A substituted shape stays a bare "T", even if the instance at hand could be made from a table.
  if (shape.kind != Shape::Kind::Instance || substitutions.contains(&shape) || !IsMadeFromTables(shape.type())) {
    return type;
  }
  bool numbers = true;
  for (const Member& member : shape.type().Description().members) {
    if (member.kind != Member::Kind::Property || !member.setter) continue;
    // A setter's last parameter is the new value; a receiver, if there is one, comes before it.
    const Shape::Kind kind = member.setter.parameters.back()->kind;
    // One writable property that takes something other than a number is enough to widen the table
    // to "table<string|integer, any>".
    numbers = numbers && (kind == Shape::Kind::Number || kind == Shape::Kind::Integer);
  }
  const std::string tables = numbers ? "number[]|table<string, number>" : "table<string|integer, any>";
  return type + "|" + tables;
}

std::string AnnotationTypes::ClassName(const Type& type) {
  if (IsDottedName(type.FullName())) return type.FullName();
  const std::vector<std::string> paths = ScriptPaths(type);
  return paths.empty() ? MadeDotted(type.FullName()) : paths.front();
}

std::vector<std::string> AnnotationTypes::ScriptPaths(const Type& type) {
  std::vector<std::string> paths;
  for (const std::string& path : type.Description().scriptNames) {
    // Names that cannot be written as a dotted path are dropped, so the result can be empty even
    // for a class with script names; callers have to check before they take the first.
    if (IsDottedName(path)) paths.push_back(path);
  }
  return paths;
}

std::string AnnotationTypes::TypeOf(const Shape& shape, const Substitutions& substitutions) {
  std::string type = BareTypeOf(shape, substitutions);
  // "any" already includes nil, and a type parameter is written without it.
  const bool nilIsNamed = type == "any" || substitutions.contains(&shape);
  return shape.acceptsNil && !nilIsNamed ? Grouped(std::move(type)) + "|nil" : type;
}

std::string AnnotationTypes::BareTypeOf(const Shape& shape, const Substitutions& substitutions) {
  // Substitutions are looked up by the shape's address, not its content, and come before
  // everything else, so a substituted class is not noted as a newcomer either.
  if (const auto substitute = substitutions.find(&shape); substitute != substitutions.end()) return substitute->second;
  switch (shape.kind) {
    case Shape::Kind::Bool:
      return "boolean";
    case Shape::Kind::Integer:
      return "integer";
    case Shape::Kind::Number:
      return "number";
    case Shape::Kind::Text:
      return "string";
    case Shape::Kind::Enum: {
      const Type& type = shape.type();
      // An enumeration that is not registered has no class to name, so its plain number type is
      // given.
      return type.IsRegistered() && type.Description().isEnum ? ClassName(type) : "integer";
    }
    case Shape::Kind::Object:
    case Shape::Kind::Instance: {
      const Type& type = shape.type();
      // The arguments are written from the parts, as in "Vell.List<string>", so one generic
      // declaration serves all instances.
      if (!type.IsRegistered() && shape.generic) {
        std::string arguments;
        for (const Shape* part : shape.parts)
          arguments += (arguments.empty() ? "" : ", ") + TypeOf(*part, substitutions);
        // Only the first instance of each generic name is kept; its shape later stands for the
        // whole template.
        if (seenGenerics.insert(shape.generic).second) generics.push_back({shape.generic, &shape});
        return fmt::format("{}<{}>", shape.generic, arguments);
      }
      // The set outlives TakeUnregistered, so a class that was handed over once is not handed over
      // again.
      if (!type.IsRegistered() && seenTypes.insert(&type).second) unregistered.push_back(&type);
      return ClassName(type);
    }
    case Shape::Kind::Type:
      return "Qelua.ClassLike";
    case Shape::Kind::Function:
      return "fun(" + FunctionSignature(*this, shape.parts, shape.result, substitutions);
    case Shape::Kind::Array:
      // The element goes through TypeOf and keeps its own nil: "(Vell.GameObject|nil)[]".
      return Grouped(TypeOf(*shape.parts[0], substitutions)) + "[]";
    case Shape::Kind::Table:
      return fmt::format("table<{}, {}>", TypeOf(*shape.parts[0], substitutions),
                         TypeOf(*shape.parts[1], substitutions));
    case Shape::Kind::Any:
    case Shape::Kind::Rest:
      break;
  }
  return "any";
}

namespace {

/// A callback parameter's name from its type: "Vell.UI.PointerEventData" gives "pointerEventData".
std::string NameFromType(std::string_view type) {
  // Cutting at the first bracket or bar leaves the outer name: "Vell.List<string>" becomes
  // "Vell.List", then "List", then "list".
  const size_t cut = type.find_first_of("<[|(");
  type = type.substr(0, cut);
  if (const size_t dot = type.rfind('.'); dot != std::string_view::npos) type = type.substr(dot + 1);
  static const std::set<std::string_view> plain{"any", "boolean", "integer", "number", "string", "table", "fun", ""};
  // A type that starts with a bracket, such as "(A|B)[]", is cut to an empty text and ends here
  // too, which keeps front() below from reading an empty string.
  if (plain.contains(type)) return "value";
  std::string name(type);
  name.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(name.front())));
  return name;
}

}  // namespace

std::vector<std::string> NamesFromTypes(const std::vector<std::string>& types) {
  std::map<std::string, int> uses;
  // Uses are counted before any name is given, so that the first of a repeated name gets its
  // number too: two integers become "value1" and "value2", a single one "value".
  for (const std::string& type : types) ++uses[NameFromType(type)];
  std::map<std::string, int> numbers;
  std::vector<std::string> names;
  for (const std::string& type : types) {
    const std::string name = NameFromType(type);
    names.push_back(uses[name] > 1 ? fmt::format("{}{}", name, ++numbers[name]) : name);
  }
  return names;
}

std::vector<const Type*> AnnotationTypes::TakeUnregistered() { return std::exchange(unregistered, {}); }

std::vector<AnnotationTypes::Generic> AnnotationTypes::TakeGenerics() { return std::exchange(generics, {}); }

// The text starts inside the brackets: the caller writes "fun(" and this adds the closing one.
std::string FunctionSignature(AnnotationTypes& types, std::span<const Shape* const> parameters, const Shape* result,
                              const AnnotationTypes::Substitutions& substitutions) {
  std::vector<std::string> typeNames;
  for (const Shape* parameter : parameters) {
    // Nothing after a rest parameter is listed; the shorter list of names is what makes "...: any"
    // appear below.
    if (parameter->kind == Shape::Kind::Rest) break;
    typeNames.push_back(types.TypeOf(*parameter, substitutions));
  }
  const std::vector<std::string> names = NamesFromTypes(typeNames);
  std::string list;
  for (size_t index = 0; index < names.size(); ++index) {
    list += fmt::format("{}{}: {}", index == 0 ? "" : ", ", names[index], typeNames[index]);
  }
  if (names.size() < parameters.size()) list += list.empty() ? "...: any" : ", ...: any";
  list += ")";
  if (result) list += ": " + types.TypeOf(*result, substitutions);
  return list;
}

}  // namespace Qelua
