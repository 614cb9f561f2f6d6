#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "lua/reference/AnnotationTypes.h"
#include "lua/reference/Declarations.h"

namespace Qelua {

class LuaState;

/// What one module shows scripts.
struct ReferenceModule {
  /// A class that the module registers, or the members that it adds to a lower module's class.
  struct Part {
    const Vell::Type* type;
    bool declaresClass = true;         ///< False for a part that only adds members.
    std::vector<std::string> members;  ///< The names of the members that this module describes, in their order.
  };

  std::string name;  ///< Also its file's: "EngineObject", "Core".
  std::vector<Part> parts;
};

/// The scripting reference: LuaCATS annotations of every class, enumeration and callback constructor, one file per
/// module, and one for the binding layer's own tables. Editors that read them complete and check a game's scripts.
/// Everything but those tables comes from the class descriptions and from a state made as the client makes one.
class LuaReference {
 public:
  /// The state gives the callback constructors, wherever a module has put them; the declarations give comments and
  /// parameter names.
  explicit LuaReference(LuaState& state, Declarations declarations = {});

  /// The file of one module. Give the modules in order, each after those it needs: a class that no module registers
  /// is declared by the first one that names it.
  std::string ModuleFile(const ReferenceModule& module);
  /// The binding layer's tables that are written in Lua (`Wait`, `Qelua`, the beats, `struct`, the log functions),
  /// and the callback constructors that belong to no class.
  std::string LibraryFile();

  /// Writes `NAME.lua` for each module and `Library.lua` into the folder, replacing every other Lua file there, and
  /// `templates.schema.json`, the schema of templates, scenes, materials and data assets.
  void Write(const std::filesystem::path& folder, std::span<const ReferenceModule> modules);

 private:
  class File;

  void WriteClass(File& file, const ReferenceModule::Part& part);
  void WriteEnum(File& file, const Vell::Type& type);
  std::string ClassComment(const Vell::Type& type) const;
  void WriteGeneric(File& file, const AnnotationTypes::Generic& generic);
  /// The fields and operators of the class comment, then the table unless `makesTable` is false, then its functions.
  /// `table` is where scripts find the class; empty when they cannot name it, which makes the functions fields.
  void WriteMembers(File& file, const Vell::Type& type, const std::string& className, const std::string& table,
                    bool makesTable, const std::vector<std::string>& names,
                    const AnnotationTypes::Substitutions& substitutions);
  void WriteNewcomers(File& file);
  void WriteCallbackConstructors(File& file, const std::vector<std::string>& paths);

  Declarations declarations;
  AnnotationTypes types;
  std::set<const Vell::Type*> declared;
  /// The callback constructors by the class whose table holds them; null for those under no class.
  std::map<const Vell::Type*, std::vector<std::string>> constructors;
};

}  // namespace Qelua
