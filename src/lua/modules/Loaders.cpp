/*
 * Replaces Lua's own script loading with a Lua chunk that gets its source text from a FileReader.
 * OpenLoaders wraps the reader in a callback and passes it to the chunk, which installs the
 * searchers for `require` and redefines `loadfile` and `dofile`.
 */
#include "lua/modules/Loaders.h"

#include "lua/FileReader.h"
#include "lua/LuaState.h"

namespace Qelua {
namespace {

// Loader 1, Lua's preload table, stays; engine classes are searched before scripts. For `require`,
// "ui.Menu" is read as "ui/Menu" and compiled under the name "@ui/Menu.lua", which error messages
// show.
constexpr std::string_view Loaders = R"(
local read, findType = ..., Qelua.Type
local error, loadstring = error, loadstring

local function compile(name, code)
  return loadstring(code, "@" .. (name:find("%.lua$") and name or name .. ".lua"))
end

local function loadScript(name)
  local code = read(name)
  if not code then return nil, "cannot open " .. name .. ": there is no such script" end
  return compile(name, code)
end

local function searchClasses(module)
  local class = module:find("^Vell%.") and findType(module)
  return class and function() return class end or nil
end

local function searchScripts(module)
  local name = module:gsub("%.lua$", ""):gsub("%.", "/")
  local code = read(name)
  if not code then return "\n\tno script '" .. name .. ".lua'" end
  local chunk, problem = compile(name, code)
  return chunk or error(problem, 0)
end

local loaders = package.loaders
loaders[2], loaders[3], loaders[4] = searchClasses, searchScripts, nil
loadfile = loadScript
function dofile(name)
  local chunk, problem = loadScript(name)
  return (chunk or error(problem, 0))()
end
)";

}  // namespace

void OpenLoaders(LuaState& state, std::shared_ptr<FileReader> reader) {
  // The callback shares ownership of the reader, which therefore lives as long as a copy of the
  // callback does.
  const Vell::Callback<std::optional<std::string>(const std::string&)> read =
      [reader = std::move(reader)](const std::string& name) { return reader->ReadFile(name); };
  // The chunk looks up Qelua.Type as it starts, so OpenReflection must have run before.
  state.Load(Loaders, "=Qelua").Call(read);
}

}  // namespace Qelua
