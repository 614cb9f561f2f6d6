#include <fmt/ranges.h>
#include <sys/wait.h>

#include <cstdlib>
#include <regex>
#include <set>

#include "app/Modules.h"
#include "engine/base/Files.h"
#include "support/client/ClientTest.h"

namespace {

using namespace Vell;
using ::testing::HasSubstr;

/// The reference as the program writes it, once for all the tests: a process registers its classes only once anyway.
class LuaReferenceTest : public Testing::ClientTest {
 protected:
  static void SetUpTestSuite() {
    output = std::make_unique<Testing::TempFolder>();
    const std::string command = fmt::format("'{}/halcyra' --write-lua-reference '{}/reference' >'{}/out' 2>&1",
                                            Files::ExecutableFolder().string(), output->Path(), output->Path());
    status = WEXITSTATUS(std::system(command.c_str()));
    for (const std::string& name : Files::List(output->Path("reference"))) {
      files[name] = Files::Read(output->Path("reference/" + name));
    }
  }

  static void TearDownTestSuite() {
    files.clear();
    output.reset();
  }

  static std::string Folder() { return output->Path("reference"); }

  static std::string All() {
    std::string all;
    for (const auto& [name, text] : files) all += text;
    return all;
  }

  static inline std::unique_ptr<Testing::TempFolder> output;
  static inline std::map<std::string, std::string> files;
  static inline int status = -1;
};

TEST_F(LuaReferenceTest, WritesOneMetaFilePerModuleThatLuacheckAccepts) {
  ASSERT_EQ(status, 0) << Files::Read(output->Path("out"));
  // Beside the annotations, the schema of templates and scenes (tests/app/reference_test.py checks it).
  std::set<std::string> expected{"Library.lua", "templates.schema.json"};
  for (const auto& module : Halcyra::ModuleRegistrations()) expected.insert(fmt::format("{}.lua", module.name));
  std::set<std::string> written;
  for (const auto& [name, text] : files) {
    written.insert(name);
    EXPECT_TRUE(!name.ends_with(".lua") || text.starts_with("---@meta\n")) << name;
  }
  EXPECT_EQ(written, expected);

  // Annotation files define globals and tables that nothing in them reads, and functions whose parameters they never
  // use.
  const std::string command = fmt::format(
      "luacheck --no-config --std luajit --allow-defined-top --no-unused-args --no-max-line-length --ignore 131 "
      "--ignore 241 "
      "--no-color --codes -q '{0}' >'{0}/../luacheck' 2>&1",
      Folder());
  EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 0) << Files::Read(output->Path("luacheck"));
}

TEST_F(LuaReferenceTest, KnownMembersAppearWithTheirTypes) {
  const struct {
    const char* file;
    const char* text;
  } cases[] = {
      {"EngineObject.lua", "---@class Vell.GameObject : Vell.Object\n---@field GameObject Vell.GameObject|nil"},
      // Each member carries its header's comment after a "#", and notes what scripts may not do.
      {"EngineObject.lua",
       "---@field Transform Vell.Transform # The object's transform, which every object has from its start to its "
       "end. Read-only.\n"},
      {"EngineObject.lua", "---@field Layer integer # From 0 to 31; any other is an error.\n"},
      // Parameters have their C++ names.
      {"EngineObject.lua",
       "---@param kind Qelua.ClassLike\n---@return Vell.Component|nil\n"
       "function Vell.GameObject:AddComponent(kind) end\n"},
      // Trailing defaults may be left out; a handle may be nil.
      {"EngineObject.lua",
       "---An active object of the active scene: `Create<GameObject>(\"Hero\")`. Below a parent it is wherever the "
       "parent is.\n---@param name? string\n---@param parent? Vell.Transform|nil\n---@return Vell.GameObject|nil\n"
       "function Vell.GameObject.New(name, parent) end\n"},
      // Each overload is a form of its own; a value type also takes a table of its numbers.
      {"EngineObject.lua",
       "---@overload fun(original: Vell.GameObject, position: Vell.Vector3|number[]|table<string, number>, "
       "rotation: Vell.Quaternion|number[]|table<string, number>): Vell.GameObject|nil\n"
       "function Vell.Object.Instantiate(original) end\n"},
      {"EngineObject.lua", "---@enum Vell.LogKind\nVell.LogKind = {\n"},
      {"EngineObject.lua", "---@class Vell.Event<T>\n---@field AddListener fun(self: Vell.Event<T>, handler: T)"},
      {"Qelua.lua", "---@operator add(Vell.Vector3|number[]|table<string, number>): Vell.Vector3\n"},
      {"UIFramework.lua", "---@class Vell.List<T>\n"},
      {"UIFramework.lua", "---@field [integer] T\n"},
      {"Devtools.lua", "---@field Instance Halcyra.RuntimeGUIMgr|nil # "},
      // A property that takes more than it gives names both; a callback's parameters are named after their types.
      {"UIFramework.lua",
       "---@field PointerClickEvent Vell.Event<(fun(pointerEventData: Vell.UI.PointerEventData))|nil>|"
       "(fun(pointerEventData: Vell.UI.PointerEventData))|nil"},
      {"Assets.lua", "---@field BundleName string|nil # "},
      {"Devtools.lua", "RuntimeGUIMgr = {}\n"},
      // A class that scripts reach only through `Qelua.Type` keeps its functions in a block of its own; a set of names
      // is a table of them mapped to true.
      {"Devtools.lua", "---@return table<string, boolean>\nfunction Class:ReaderFinishedSet() end\n"},
      {"Scene.lua", "Halcyra.Singleton_MaterialMgr = MaterialMgr\n"},
      {"Net.lua",
       "---@param func function\n---@return function\n---@overload fun(func: function, owner: any): function\n"
       "function Halcyra.NetClient.ConnectDelegate(func) end\n"},
      {"Library.lua",
       "---@param func fun(value: integer)\n---@return fun(value: integer)\n"
       "---@overload fun(func: fun(owner: any, value: integer), owner: any): fun(value: integer)\n"
       "function System.Action_int(func) end\n"},
      {"Library.lua", "---@return fun(value: number): boolean\n"},
      // `Qelua.Type` gives each class's table typed as the class.
      {"Library.lua", "---@overload fun(name: \"Halcyra.AssetManager\"): Halcyra.AssetManager\n"},
      {"Library.lua", "function Wait.Seconds(seconds) end\n"},
  };
  for (const auto& [file, text] : cases) EXPECT_THAT(files[file], HasSubstr(text)) << file;
}

TEST_F(LuaReferenceTest, EveryTypeThatItNamesIsDeclared) {
  std::set<std::string> declared{"any",   "nil",    "boolean", "string",   "number", "integer",
                                 "table", "thread", "fun",     "function", "T"};
  const std::regex declaration(R"(---@(?:class|enum|alias) ([\w.]+))");
  const std::string all = All();
  for (std::sregex_iterator match(all.begin(), all.end(), declaration), end; match != end; ++match) {
    declared.insert((*match)[1]);
  }
  // The type parts of parameters, results, fields, overloads and operators.
  const std::regex annotation(
      R"(---@(?:param [\w.]+\??|return|field (?:\[integer\]|[\w"\[\]]+)|overload|operator \w+) (.*))");
  const std::regex name(R"([A-Za-z_][\w.]*)");
  std::set<std::string> missing;
  int annotations = 0;
  for (std::sregex_iterator line(all.begin(), all.end(), annotation), end; line != end; ++line, ++annotations) {
    std::string types = (*line)[1];
    // Descriptions and the class names that `Qelua.Type` takes are no types.
    types = std::regex_replace(types, std::regex(R"( # .*$)"), "");
    types = std::regex_replace(types, std::regex(R"("[^"]*")"), "");
    types = std::regex_replace(types, std::regex(R"((?:\b[A-Za-z_]\w*|\.\.\.)\??:)"), ":");
    for (std::sregex_iterator word(types.begin(), types.end(), name); word != end; ++word) {
      if (!declared.contains(word->str())) missing.insert(word->str());
    }
  }
  EXPECT_GT(annotations, 5000);
  EXPECT_TRUE(missing.empty()) << fmt::format("{}", fmt::join(missing, ", "));
}

TEST_F(LuaReferenceTest, EveryGlobalThatTheClientMakesIsAnnotated) {
  Start();
  // The globals and the functions of the binding layer's Lua tables, less Lua's own libraries.
  const auto names = Eval<std::vector<std::string>>(R"((function()
    local standard = {}
    for name in ("_G _VERSION assert bit collectgarbage coroutine debug dofile error gcinfo getfenv getmetatable io "
      .. "ipairs jit load loadfile loadstring math module newproxy next os package pairs pcall print rawequal rawget "
      .. "rawset require select setfenv setmetatable string table tonumber tostring type unpack xpcall"):gmatch("%S+") do
      standard[name] = true
    end
    local names = {}
    for name in pairs(_G) do
      if not standard[name] then names[#names + 1] = name end
    end
    for _, table in ipairs({ "Qelua", "Wait", "struct" }) do
      for name in pairs(_G[table]) do names[#names + 1] = "function " .. table .. "." .. name .. "(" end
    end
    for name in pairs(getmetatable(UpdateBeat)) do
      if not name:match("^__") and name ~= "New" then names[#names + 1] = "function Beat:" .. name .. "(" end
    end
    return names
  end)())");
  ASSERT_THAT(names, ::testing::Contains("function Wait.Run("));
  const std::string all = All();
  for (const std::string& name : names) {
    const auto has = [&](const std::string& text) { return all.find(text) != std::string::npos; };
    const bool defined =
        name.starts_with("function ") ? has(name) : has("\n" + name + " = ") || has("\nfunction " + name + "(");
    EXPECT_TRUE(defined) << name;
  }
}

}  // namespace
