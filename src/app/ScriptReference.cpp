/*
 * Makes the scripting reference from the live type registry. `ReferenceModules` runs one
 * registration at a time and notes which types and members are new after it.
 * `WriteScriptReference` then wires the modules, makes a Lua state and passes both the state and
 * the module list to the writer, along with the declarations that supply comments and parameter
 * names.
 */
#include "app/ScriptReference.h"

#include <unordered_map>

#include "app/Modules.h"
#include "app/Options.h"
#include "app/Wiring.h"
#include "core/scripts/ScriptEnvironment.h"
#include "engine/Register.h"
#include "engine/application/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/bundles/Resources.h"
#include "engine/reflect/Type.h"
#include "engine/reflect/TypeDescription.h"
#include "lua/FileReader.h"
#include "lua/LuaState.h"

namespace Halcyra {

using namespace Vell;

std::vector<Qelua::ReferenceModule> ReferenceModules() {
  std::vector<Qelua::ReferenceModule> modules;
  // Members are only ever appended, so a count tells which came with the module that ran last.
  std::unordered_map<const Type*, size_t> knownMembers;
  for (const auto& [name, run] : ModuleRegistrations()) {
    run();
    Qelua::ReferenceModule& module = modules.emplace_back(Qelua::ReferenceModule{name, {}});
    for (const Type* type : Type::All()) {
      const std::vector<Member>& members = type->Description().members;
      const auto known = knownMembers.find(type);
      // If a type had 5 members after an earlier module and has 7 now, the members at 5 and 6
      // belong to this module. A type met for the first time starts at 0.
      const size_t first = known == knownMembers.end() ? 0 : known->second;
      // A new type is listed even when it has no members; a known one only when it has gained
      // some.
      if (known != knownMembers.end() && first == members.size()) continue;
      Qelua::ReferenceModule::Part part{type, known == knownMembers.end(), {}};
      for (size_t index = first; index < members.size(); ++index) part.members.push_back(members[index].name);
      module.parts.push_back(std::move(part));
      knownMembers[type] = members.size();
    }
  }
  // Registering once more adds no type that the list has already covered, so a higher count means
  // that a module is absent from it.
  const size_t listed = Type::All().size();
  RegisterEngine();
  RegisterClient();
  if (Type::All().size() != listed) throw Error("A module registers classes that the module list leaves out");
  return modules;
}

void WriteScriptReference(const std::filesystem::path& folder) {
  const std::vector<Qelua::ReferenceModule> modules = ReferenceModules();
  WireModules(Options{});
  const auto reader = std::make_shared<Qelua::FileReader>();
  reader->AddSearchPath(Resources::ContentFolder() + "/lua");
  const std::shared_ptr<Qelua::LuaState> state = CreateLuaState(reader);
  Qelua::Declarations declarations = Qelua::Declarations::Read(Qelua::Declarations::DefaultFile());
  if (declarations.Empty()) {
    Log::Warning("{} is missing, so the reference has no comments or parameter names: build the target lua-reference",
                 Qelua::Declarations::DefaultFile().string());
  }
  Qelua::LuaReference(*state, std::move(declarations)).Write(folder, modules);
}

}  // namespace Halcyra
