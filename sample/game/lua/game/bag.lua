-- The bag (ui/bag.prefab): ten thousand of the hero's things in a grid that makes cells only for what is in view.
-- A cell shows its thing through its own variables: the icon comes from the sprite pool, and a locked thing is greyed
-- and marked. Clicking a cell names the thing under the grid; the click sound goes to PlayAudio.
local View = require "game.view"

local assets = Qelua.Type("Halcyra.AssetManager")
local bag = {}

-- The kinds of things: the icon of the bundle icons, and the name.
local Kinds = {
  { icon = "sword", name = "青锋剑 Azure blade" },
  { icon = "gourd", name = "酒葫芦 Wine gourd" },
  { icon = "jade", name = "玉佩 Jade pendant" },
  { icon = "scroll", name = "剑谱 Sword manual" },
  { icon = "peach", name = "蟠桃 Immortal peach" },
  { icon = "pill", name = "金丹 Golden elixir" },
  { icon = "cloud", name = "祥云符 Cloud charm" },
  { icon = "feather", name = "仙鹤羽 Crane feather" },
}

--- That many things, the same each time: a kind, an amount, and whether the hero may use it yet.
function bag.Things(count)
  local things = {}
  for index = 1, count do
    local kind = Kinds[(index * 5 + math.floor(index / 7)) % #Kinds + 1]
    things[index] = { kind = kind, amount = (index * 37) % 99 + 1, locked = index % 7 == 3 or index % 11 == 5 }
  end
  return things
end

--- What the line under the grid says of a thing.
function bag.Describe(index, thing)
  local text = string.format("第 %d 件 · %s ×%d", index, thing.kind.name, thing.amount)
  if thing.locked then text = text .. "  <color=#ff9a80>未解锁 locked</color>" end
  return text
end

--- Opens the bag on `things`; `closed()` is called once it has closed by its button. Gives the bag's view, whose
--- `grid` is its GridView, and `Close()` to close it from a script.
function bag.Open(things, closed)
  local load = assets.LoadObject("ui", "bag.prefab", Vell.GameObject)
  Wait.For(load)
  local template = load:GetObject()
  if not template then
    assets.UnloadAsseBundle("ui")
    error("the bag is missing: " .. tostring(load.Error))
  end
  local view = View.Of(Vell.Object.Instantiate(template))
  local cellTemplate = view:Find("Cell")
  local grid = view:Find("List", GridView)
  local cells, spare = {}, {}   -- the cells' views by object, and those handed back

  view:Set("count", #things)
  view:Set("chosen", "点选一件 · Pick a thing")

  local function Show(cell, index)
    local thing = things[index + 1]
    cell.index = index
    cell:Variable("icon"):SetAsset("icons", thing.kind.icon)
    cell:Set("amount", thing.amount)
    cell:Set("locked", thing.locked)
  end

  grid.CellCountDel = function() return #things end
  grid.GetCellDel = function(index)
    local cell = table.remove(spare)
    if not cell then
      cell = View.Of(Vell.Object.Instantiate(cellTemplate))
      cells[cell.object] = cell
      cell:Listen("Pick", function() view:Set("chosen", bag.Describe(cell.index + 1, things[cell.index + 1])) end)
    end
    cell.object:SetActive(true)
    Show(cell, index)
    return cell.object
  end
  grid.RecycleCellDel = function(_, object)
    object:SetActive(false)
    spare[#spare + 1] = cells[object]
  end
  -- The list sizes its content about the middle, so the first row is brought to the top.
  grid:Reload()
  grid:JumpToIndex(0)

  view.grid = grid
  local open = true
  function view.Close()
    if not open then return end
    open = false
    view:Destroy()
    -- The load took a reference on the bundle ui; the instance has its own copy of what it needs.
    assets.UnloadAsseBundle("ui")
    if closed then closed() end
  end
  view:Listen("Close", view.Close)
  -- The wardrobe: the hero under the player's hand puts on his next costume.
  view:Listen("Costume", function()
    local hero = Sample.hero
    if hero then view:Set("chosen", "换装 · " .. hero.ChangeCostume()) end
  end)
  return view
end

return bag
