#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/reflect/TypeDescription.h"

namespace Qelua {

/// Writes what parameters, results and properties are as LuaCATS types, and remembers the classes that they name but
/// that no module registers, so that the reference can declare those too.
class AnnotationTypes {
 public:
  /// Stands for a shape inside a generic class: a list's element is "T".
  using Substitutions = std::map<const Vell::Shape*, std::string>;

  /// The name of the class in the reference: its C++ name where that is a plain dotted name, else the first place
  /// where scripts find it, else its C++ name made into one.
  static std::string ClassName(const Vell::Type& type);
  /// The places where scripts find the class that Lua can name, first the one that the class table is known by.
  static std::vector<std::string> ScriptPaths(const Vell::Type& type);

  /// "integer", "Vell.GameObject|nil", "fun(p1: string): boolean", "Vell.List<string>".
  std::string TypeOf(const Vell::Shape& shape, const Substitutions& substitutions = {});
  /// The type of a parameter, which for a plain value such as a vector or a colour also takes a table of its numbers,
  /// in the order of its properties or by their names: "Vell.Vector3|number[]|table<string, number>".
  std::string ParameterTypeOf(const Vell::Shape& shape, const Substitutions& substitutions = {});
  /// The same, without "|nil" for a shape that accepts nil.
  std::string BareTypeOf(const Vell::Shape& shape, const Substitutions& substitutions = {});

  /// A generic shape met for the first time, with one instance of it.
  struct Generic {
    std::string name;
    const Vell::Shape* shape;
  };
  /// The classes that were named but are not registered, and the generic ones, met since the last call.
  std::vector<const Vell::Type*> TakeUnregistered();
  std::vector<Generic> TakeGenerics();

 private:
  std::set<const Vell::Type*> seenTypes;
  std::set<std::string> seenGenerics;
  std::vector<const Vell::Type*> unregistered;
  std::vector<Generic> generics;
};

/// Names for the parameters of a callback, which C++ leaves unnamed, after their LuaCATS types:
/// "Vell.UI.PointerEventData" gives "pointerEventData", a plain type "value", and a repeated one is numbered.
std::vector<std::string> NamesFromTypes(const std::vector<std::string>& types);

/// The parameter list of a function type, "value: integer, text: string", and its results after a colon. A callback's
/// parameters have no names in C++, so each is named after its type.
std::string FunctionSignature(AnnotationTypes& types, std::span<const Vell::Shape* const> parameters,
                              const Vell::Shape* result, const AnnotationTypes::Substitutions& substitutions = {});

}  // namespace Qelua
