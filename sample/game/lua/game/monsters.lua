-- The wisps that haunt the courtyard, and what a hit does to them: a blink, then the wisp fades away or dissolves,
-- by turns. `monsters.Enter()` brings them in; `monsters.Struck(wisp)` answers a hit that the hero's bolt lands.
local assets = Qelua.Type("Halcyra.AssetManager")
local monsters = {wisps = {}}

local Places = {{-3.2, 3.2}, {3.4, 4.2}, {-1.2, 5.8}}   -- x and z on the court
local BlinkSeconds = 0.35     -- before a struck wisp starts to go
local FadeSeconds = 0.8
local DissolveSeconds = 1.6   -- the dissolve runs by itself; the wisp is removed once it is through

local function Load(name, kind)
  local load = assets.LoadObject("actors", name, kind)
  Wait.For(load)
  return assert(load:GetObject(), load.Error)
end

--- Brings the wisps in, each facing the court's gate; every other one dissolves when it goes, the rest fade.
function monsters.Enter()
  local template = Load("wisp.prefab", Vell.GameObject)
  monsters.noise = Load("mottle.png", Vell.Texture2D)
  for index, place in ipairs(Places) do
    local object = Vell.Object.Instantiate(template)
    object.Transform.Position = Vell.Vector3.New(place[1], 0, place[2])
    object.Transform.Rotation = Vell.Quaternion.Euler(0, 180, 0)
    local look = object:GetComponent(ActorRender)
    look:SetMaterialQuality(ActorRender.MATERIAL_QUALITY_HIGH)
    monsters.wisps[index] = {object = object, look = look, heart = object.Transform:Find("Heart"),
                             dissolves = index % 2 == 0, hits = 0}
  end
  Sample.monsters = monsters
end

--- The nearest wisp still about to a point, or nil.
function monsters.Nearest(point)
  local best, distance
  for _, wisp in ipairs(monsters.wisps) do
    if not wisp.going and not Qelua.IsNull(wisp.object) then
      local at = wisp.object.Transform.Position
      local d = (at.x - point.x) ^ 2 + (at.z - point.z) ^ 2
      if not distance or d < distance then best, distance = wisp, d end
    end
  end
  return best
end

local function Remove(wisp)
  wisp.gone = true
  if not Qelua.IsNull(wisp.object) then Vell.Object.Destroy(wisp.object) end
end

--- A hit: the wisp blinks, then goes.
function monsters.Struck(wisp)
  if wisp.going or Qelua.IsNull(wisp.object) then return end
  wisp.hits, wisp.going = wisp.hits + 1, true
  wisp.look:PlayBlinkEffect()
  Wait.Run(function()
    Wait.Seconds(BlinkSeconds)
    if Qelua.IsNull(wisp.object) then return end
    if wisp.dissolves then
      wisp.look:PlayDissolveEffect(monsters.noise)
      Wait.Seconds(DissolveSeconds)
      Remove(wisp)
    else
      wisp.look:PlayFadeEffect(false, FadeSeconds, function() Remove(wisp) end)
    end
  end)
end

return monsters
