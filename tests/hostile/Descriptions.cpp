/*
 * Turns the reflected type descriptions into Lua source that a script can load to walk the classes
 * and call their members. Registration is run module by module, and the growth of the type list
 * shows which classes belong to which module. For one class, DescribeForWalker returns its members
 * with parameter shapes, and DescribeMakers returns the static ways to obtain an instance. Both
 * leave out the methods in the skip table, since calling those would end the process or the Lua
 * state.
 */
#include "hostile/Descriptions.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

#include "app/Modules.h"
#include "engine/Register.h"
#include "engine/application/Engine.h"
#include "engine/reflect/TypeDescription.h"

namespace Testing {

using namespace Vell;

namespace {

// Entries are matched by exact text as owner's full name, dot, member, so a renamed member needs
// its entry renamed too.
constexpr Skipped Skips[] = {
    {"Vell.Application.Quit", "ends the process"},
    {"Halcyra.GameRoot.Restart", "ends the Lua state that the walk runs in"},
    {"Halcyra.DeviceTool.Quit", "ends the game, as the activity finishes"},
    {"Halcyra.DeviceTool.RestartApplication", "ends the Lua state that the walk runs in"},
};

// Relies on new types being appended to Type::All(): if a module takes the list from 40 to 55
// entries, its classes are those at 40 to 54. The first module also receives any types registered
// earlier.
std::vector<ModuleClasses> Partition() {
  std::vector<ModuleClasses> modules;
  size_t known = 0;
  const auto take = [&](std::string name) {
    const auto all = Type::All();
    modules.push_back({std::move(name), {all.begin() + static_cast<ptrdiff_t>(known), all.end()}});
    known = all.size();
  };
  // Registering everything again afterwards proves that the list leaves none out.
  for (const auto& [name, run] : Halcyra::ModuleRegistrations()) {
    run();
    take(name);
  }
  RegisterEngine();
  Halcyra::RegisterClient();
  if (Type::All().size() != known) throw std::logic_error("A module registers classes that the walk does not list");
  return modules;
}

// A Lua long string, in which quotes and backslashes need no escaping; the text must not contain
// ]==] itself.
std::string Quoted(std::string_view text) { return fmt::format("[==[{}]==]", text); }

/// The walker's notation for a parameter's shape.
std::string ShapeText(const Shape& shape) {
  switch (shape.kind) {
    case Shape::Kind::Bool:
      return "b";
    case Shape::Kind::Integer:
      return "i";
    case Shape::Kind::Number:
      return "n";
    case Shape::Kind::Text:
      return "s";
    case Shape::Kind::Enum: {
      // The first constant serves as a sample value that is valid for the enum; 0 stands in when
      // there is none.
      for (const Member& member : shape.type().Description().members) {
        if (member.kind == Member::Kind::Constant) return fmt::format("e:{}", member.constant.AsInteger());
      }
      return "e:0";
    }
    case Shape::Kind::Object:
      return "o:" + shape.type().FullName();
    case Shape::Kind::Instance:
      return "x:" + shape.type().FullName();
    case Shape::Kind::Type:
      return "t";
    case Shape::Kind::Function:
      return "f";
    case Shape::Kind::Array:
      // The element's shape follows the prefix, so an array of integers is "a:i" and an array of
      // those is "a:a:i".
      return "a:" + ShapeText(*shape.parts[0]);
    case Shape::Kind::Table:
      return "m";
    case Shape::Kind::Any:
      return "v";
    case Shape::Kind::Rest:
      return "r";
  }
  return "v";
}

std::string ParameterList(std::span<const Shape* const> parameters) {
  std::string list;
  for (const Shape* shape : parameters) {
    // A rest parameter has no fixed place, so the list ends before it: integer, text, rest gives
    // two entries.
    if (shape->kind == Shape::Kind::Rest) break;
    list += Quoted(ShapeText(*shape)) + ", ";
  }
  return "{ " + list + "}";
}

bool IsSkipped(const Type& owner, std::string_view member) {
  const std::string name = fmt::format("{}.{}", owner.FullName(), member);
  for (const Skipped& skip : Skips) {
    if (skip.member == name) return true;
  }
  return false;
}

/// Instance members come from the whole lineage, nearest first, since a derived class may override what they call;
/// class-level ones from the class itself.
std::string MemberList(const Type& type) {
  std::string list;
  std::set<std::string_view> seen;
  for (const Type::Ancestor& ancestor : type.Lineage()) {
    const bool own = ancestor.type == &type;
    for (const Member& member : ancestor.type->Description().members) {
      // The name is recorded before the skip test, so a skipped member still hides one of the same
      // name further up. The test uses the declaring class, so one entry also covers the classes
      // derived from it.
      if (!seen.insert(member.name).second || IsSkipped(*ancestor.type, member.name)) continue;
      const std::string name = Quoted(member.name);
      switch (member.kind) {
        case Member::Kind::Method: {
          std::string forms;
          for (const Overload& overload : member.overloads) {
            if (overload.isStatic && !own) continue;
            // An instance overload has its receiver as first parameter, which is dropped here
            // because the walker's list holds only the arguments.
            const auto parameters = overload.binding.parameters.subspan(overload.isStatic ? 0 : 1);
            forms += fmt::format("{{ static = {}, p = {} }}, ", overload.isStatic, ParameterList(parameters));
          }
          // A method whose overloads are all inherited statics has no forms left and is omitted.
          if (!forms.empty()) list += fmt::format("{{ k = 'call', n = {}, forms = {{ {}}} }},\n", name, forms);
          break;
        }
        case Member::Kind::Property:
        case Member::Kind::StaticProperty: {
          const bool isStatic = member.kind == Member::Kind::StaticProperty;
          if (isStatic && !own) break;
          const auto setter = member.setter.parameters;
          // The value is the setter's last parameter, after any receiver. No parameters means
          // read-only, written as nil.
          const std::string shape = setter.empty() ? "nil" : Quoted(ShapeText(*setter.back()));
          list += fmt::format("{{ k = '{}', n = {}, set = {} }},\n", isStatic ? "sget" : "get", name, shape);
          break;
        }
        case Member::Kind::Constant:
          if (own) list += fmt::format("{{ k = 'const', n = {} }},\n", name);
          break;
      }
    }
  }
  return list;
}

// A result of a derived class counts too, and the kind is tested first because only some shapes
// carry a type.
bool Gives(std::span<const Shape* const> results, const Type& type) {
  return results.size() == 1 &&
         (results[0]->kind == Shape::Kind::Object || results[0]->kind == Shape::Kind::Instance) &&
         results[0]->type().IsA(type);
}

}  // namespace

std::string DescribeMakers(const Type& type) {
  std::string list;
  for (const Member& member : type.Description().members) {
    if (member.kind == Member::Kind::StaticProperty && Gives(member.getter.results, type)) {
      list += fmt::format("{{ n = {}, get = true }}, ", Quoted(member.name));
    }
    if (member.kind != Member::Kind::Method || IsSkipped(type, member.name)) continue;
    for (const Overload& overload : member.overloads) {
      // A static New is accepted whatever its declared result; other names must return the class.
      if (overload.isStatic && (member.name == "New" || Gives(overload.binding.results, type))) {
        list += fmt::format("{{ n = {}, p = {} }}, ", Quoted(member.name), ParameterList(overload.binding.parameters));
      }
    }
  }
  return "return { " + list + "}";
}

std::span<const ModuleClasses> ClassesByModule() {
  // Built on the first call and kept, since Partition measures growth and can see it only once.
  // The returned span stays valid for the rest of the program.
  static const std::vector<ModuleClasses> modules = Partition();
  return modules;
}

std::vector<std::string> ModuleNames() {
  std::vector<std::string> names;
  for (const ModuleClasses& module : ClassesByModule()) names.push_back(module.name);
  return names;
}

std::span<const Skipped> SkippedMembers() { return Skips; }

std::string DescribeForWalker(const Type& type) {
  return fmt::format("return {{ name = {}, members = {{\n{}}} }}", Quoted(type.FullName()), MemberList(type));
}

}  // namespace Testing
