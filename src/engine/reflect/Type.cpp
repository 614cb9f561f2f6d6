/*
 * Builds one `Type` per C++ type on first request, with its dotted name and a flat list of its
 * bases, and keeps them all in a single registry. `Of` creates a type but leaves it unknown to
 * `Find`, `All` and `Base`; `Register` is what makes it visible there and claims its names.
 */
#include "engine/reflect/Type.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/reflect/TypeDescription.h"

namespace Vell {
namespace {

constexpr std::string_view enginePrefix = "Vell.";

struct Registry {
  // Owns the types. They sit behind pointers, so their addresses survive a rehash, and the other
  // two containers and every lineage can refer to them.
  std::unordered_map<std::type_index, std::unique_ptr<Type>> types;
  std::vector<const Type*> registered;
  std::map<std::string, const Type*, std::less<>> byName;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search goes on after the inserted text, so a replacement is not itself searched again.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// The next two functions are all that depends on the compiler's form of type information.

std::string DottedName(const std::type_info& info) {
  // The demangler allocates with malloc, hence `std::free`. It gives null on failure, and the raw
  // name then serves.
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  std::string name = demangled ? demangled.get() : info.name();
  // This must come before the next step, which would turn the "::" in the pattern into a dot.
  ReplaceAll(name, "(anonymous namespace)::", "");
  ReplaceAll(name, "::", ".");
  return name;
}

/// Virtual bases have no fixed place, so they are left out.
std::vector<Type::Ancestor> DirectBases(const std::type_info& info) {
  std::vector<Type::Ancestor> bases;
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&info)) {
    bases.push_back({&Type::Of(*single->__base_type), 0});
  } else if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&info)) {
    for (const abi::__base_class_type_info& base : std::span(&multiple->__base_info[0], multiple->__base_count)) {
      if (!base.__is_virtual_p()) bases.push_back({&Type::Of(*base.__base_type), base.__offset()});
    }
  }
  return bases;
}

}  // namespace

Type::Type(const std::type_info& info)
    : fullName(DottedName(info)), lineage{{this, 0}}, description(std::make_unique<TypeDescription>()) {
  for (const Ancestor& base : DirectBases(info)) {
    // Offsets add up: a base at 8 within a part that lies at 16 is entered at 24.
    for (const Ancestor& above : base.type->Lineage()) lineage.push_back({above.type, base.offset + above.offset});
  }
}

Type::~Type() = default;

Type& Type::Of(const std::type_info& info) {
  auto& types = TheRegistry().types;
  if (const auto known = types.find(info); known != types.end()) return *known->second;
  // Built before the map is touched, because the constructor calls `Of` for each base and so
  // inserts into this same map.
  auto type = std::make_unique<Type>(info);
  return *types.emplace(info, std::move(type)).first->second;
}

const Type* Type::Find(std::string_view name) {
  const Registry& registry = TheRegistry();
  if (const auto known = registry.byName.find(name); known != registry.byName.end()) return known->second;
  // Full and bare names are tried first; among script names the earliest registered type wins.
  for (const Type* type : registry.registered) {
    for (const std::string& scriptName : type->Description().scriptNames) {
      if (scriptName == name) return type;
    }
  }
  return nullptr;
}

std::span<const Type* const> Type::All() { return TheRegistry().registered; }

std::string_view Type::Name() const {
  const std::string_view name = fullName;
  // The cut at '<' keeps dots in template arguments out of the search: "Vell.Event<Vell.Color>"
  // gives "Event<Vell.Color>". Without a dot, `npos + 1` wraps to 0 and the whole name remains.
  return name.substr(name.substr(0, name.find('<')).rfind('.') + 1);
}

const Type* Type::Base() const {
  for (const Ancestor& ancestor : Lineage().subspan(1)) {
    if (ancestor.type->IsRegistered()) return ancestor.type;
  }
  return nullptr;
}

bool Type::Register() {
  if (std::exchange(registered, true)) return false;
  Registry& registry = TheRegistry();
  registry.registered.push_back(this);
  registry.byName[fullName] = this;

  // A bare name goes to the client rather than the engine, and then to the class that is nested least.
  const auto rank = [](const Type& type) {
    // The lower pair wins, and false sorts before true: "Halcyra.Text" beats "Vell.Text", which
    // beats "Vell.UI.Text". On a tie the earlier holder stays.
    return std::pair(type.fullName.starts_with(enginePrefix), std::ranges::count(type.fullName, '.'));
  };
  const Type*& holder = registry.byName[std::string(Name())];
  if (!holder || rank(*this) < rank(*holder)) holder = this;

  // A template's name is no Lua path: its class is found through aliases and `Qelua.Type`.
  if (fullName.find('<') == std::string::npos) {
    description->AddScriptName(fullName.starts_with(enginePrefix) ? fullName : Name());
  }
  return true;
}

}  // namespace Vell
