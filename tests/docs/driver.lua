-- Runs a document's assets and Lua blocks in the client, in order, and ends with the first that fails.
local failures = {}
local printed = {}

-- What the blocks print is kept, so that a block can be held to what its document says it prints.
local function Keeping(real)
  return function(...)
    local parts = {}
    for i = 1, select("#", ...) do parts[#parts + 1] = tostring(select(i, ...)) end
    printed[#printed + 1] = table.concat(parts, "    ")
    return real(...)
  end
end
print_log = Keeping(print_log)
print = Keeping(print)

-- A template or an asset of the shelf in the bundle `doc`, for the given preludes.
function Shelf(name, class)
  if not AssetManager.HasManifest then Wait.For(AssetManager.LoadLocalManifest("AssetBundle")) end
  local load = AssetManager.LoadObject("doc", name, class or Vell.GameObject)
  Wait.For(load)
  return (assert(load:GetObject(), load.Error or ("the shelf has no " .. name)))
end

-- An instance of a template of the shelf.
function Spawn(name)
  return Vell.Object.Instantiate((Shelf(name)))
end

local classes = { template = Vell.GameObject, material = Vell.Material, asset = Vell.Object }

function LoadAsset(where, name, kind)
  -- The blocks have run: a block that loads assets loads the manifest itself, as a game does.
  if not AssetManager.HasManifest then Wait.For(AssetManager.LoadLocalManifest("AssetBundle")) end
  local load = AssetManager.LoadObject("doc", name, classes[kind])
  Wait.For(load)
  local asset = load:GetObject()
  if not asset then
    failures[#failures + 1] = string.format("%s: the block does not load: %s", where, tostring(load.Error))
  elseif kind == "template" then
    -- Named as a scene holds it, so that a block can find it by the name it gave it.
    Vell.Object.Instantiate(asset).name = asset.name
  end
end

function RunBlock(where, code, prints)
  local chunk, syntax = loadstring(code, "=" .. where)
  if not chunk then
    failures[#failures + 1] = syntax
    return
  end
  local from = #printed
  local ok, failure = xpcall(chunk, debug.traceback)
  if not ok then
    failures[#failures + 1] = failure
    return
  end
  -- What the block starts may print later: it has ten seconds.
  local started = Vell.Time.RealTime
  local missing
  repeat
    Wait.Frame()
    local said = table.concat(printed, "\n", from + 1)
    missing = nil
    for _, wanted in ipairs(prints) do
      if not said:find(wanted, 1, true) then missing = wanted end
    end
  until not missing or Vell.Time.RealTime - started > 10
  if missing then
    failures[#failures + 1] = string.format("%s: it should print %q, but its last lines are:\n%s", where, missing,
      table.concat(printed, "\n", math.max(from + 1, #printed - 9)))
  end
end

function Finish()
  if #failures > 0 then error(table.concat(failures, "\n\n"), 0) end
end
