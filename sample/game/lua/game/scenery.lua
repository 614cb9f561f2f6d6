-- The courtyard's scenery at work: the follow camera, which the mouse turns (right button) and zooms (wheel); the
-- settings panel, which switches the graphics quality level; and the walk grid (world/walk_grid.txt), which finds
-- routes across the court.
local View = require "game.view"
local language = require "game.language"

local assets = Qelua.Type("Halcyra.AssetManager")
local scenery = {}

-- The walk grid's cells: half a metre, from -32 to 32 on x (columns) and on z (rows).
local Cell, Extent = 0.5, 32
local Side = 2 * Extent / Cell

-- The quality levels; the lowest also draws the picture without bloom and depth of field, which cost the most.
local Levels = {
  {event = "High", name = "High", look = true},
  {event = "Medium", name = "Medium", look = true},
  {event = "Low", name = "Low", look = false},
}
local SwipePerPixel = 1   -- gesture units for a pixel of mouse travel
local PinchPerNotch = 60  -- gesture units for a notch of the wheel: 1.8 metres

local function Load(bundle, name, class)
  local load = assets.LoadObject(bundle, name, class)
  Wait.For(load)
  return assert(load:GetObject(), load.Error)
end

--- The cell under a point of the court, and back: the centre of a cell.
function scenery.CellOf(position)
  return math.floor((position.x + Extent) / Cell), math.floor((position.z + Extent) / Cell)
end

function scenery.PlaceOf(x, y)
  return Vell.Vector3.New((x + 0.5) * Cell - Extent, 0, (y + 0.5) * Cell - Extent)
end

--- The corners of a walk from one point of the court to another, from its start; nil when there is no way.
function scenery.Route(from, to, acrossHighAreas)
  local grid = scenery.grid
  local fromX, fromY = scenery.CellOf(from)
  local toX, toY = scenery.CellOf(to)
  if not grid:FindWay(fromX, fromY, toX, toY, acrossHighAreas or false) then return nil end
  grid:GenerateInflexPoints(0)
  local corners = {}
  for i = 0, grid:GetPathLenth() - 1 do
    local x, y = grid:GetPathPoint(i)
    corners[#corners + 1] = {x = x, y = y, place = scenery.PlaceOf(x, y)}
  end
  return corners
end

local LookParts = {bloom = "GetKyrnBloom", depthOfField = "GetDepthOfField", grading = "GetClorGrading"}

--- Switches a part of the courtyard's look ("bloom", "depthOfField" or "grading") on or off.
function scenery.SetLook(part, on)
  local volume = Vell.GameObject.Find("Look"):GetComponent(KyrnPostProcessVolume)
  local profile = volume.profile
  local settings = profile[assert(LookParts[part], part)](profile)
  settings.enabled.value = on
end

--- Names the quality level in force on the settings panel, in the current language.
local function ShowLevel()
  if not scenery.settings or not scenery.level then return end
  scenery.settings:Set("level", language.Text("Quality: {0}", language.Text(Levels[scenery.level].name)))
end

--- Switches the quality level (1 High, 2 Medium, 3 Low): the engine's settings, the grass, the scenery's materials,
--- the pool's reflection, which shows only at the best level, and the costly parts of the look.
function scenery.SetQuality(level)
  local index = level - 1
  QualityConfig.QualityLevel = index
  SceneOptimizeMgr.SetMaterialQuality(index)
  SceneOptimizeMgr.UpdatePlanarReflectionShow(index)
  scenery.SetLook("bloom", Levels[level].look)
  scenery.SetLook("depthOfField", Levels[level].look)
  scenery.level = level
  ShowLevel()
end

--- The mouse's part: a drag with the right button orbits the camera, the wheel zooms it.
local function Steer()
  local follow = scenery.follow
  if Qelua.IsNull(follow) then return end
  if Vell.Input.IsMouseHeld(Vell.MouseButton.Right) then
    local moved = Vell.Input.MouseDelta
    if moved.x ~= 0 or moved.y ~= 0 then follow:Swipe(moved.x * SwipePerPixel, -moved.y * SwipePerPixel) end
  end
  local wheel = Vell.Input.WheelDelta.y
  if wheel ~= 0 then follow:Pinch(wheel * PinchPerNotch) end
end

--- The ground, the paving and the cliff take part in the scene-wide colour fades that a stroke starts: each of their
--- renderers gets a wrapper that owns its materials, and each object marks a group of them. (The props under Models
--- stay out: the quality levels swap their materials.)
local function JoinColourFades(names)
  for _, name in ipairs(names) do
    local object = Vell.GameObject.Find(name)
    for _, renderer in ipairs(object:GetComponentsInChildren(Vell.Renderer, true)) do
      local wrapper = renderer.GameObject:AddComponent(HalcyraRenderer)
      wrapper.Materials = renderer.SharedMaterials
    end
    object:AddComponent(SceneRenderers)
  end
end

--- Once the courtyard has loaded: the quality levels, the walk grid, the colour fades, and the camera on the court's
--- centre.
function scenery.Load()
  Load("world", "quality.asset", QualityConfig)
  local map = Load("world", "walk_grid.txt", Vell.TextAsset)
  scenery.grid = GridFindWay.New(Side, Side)
  scenery.grid:LoadData(Side, Side, map.Text)
  JoinColourFades({"Ground", "Paving", "Cliff"})
  scenery.follow = Vell.GameObject.Find("CameraRig"):GetComponent(CameraFollow)
  scenery.follow.Target = Vell.GameObject.Find("Focus").Transform
  scenery.SetQuality(1)
  UpdateBeat:Add(Steer)
  Sample.scenery = scenery
end

--- The camera follows the hero.
function scenery.Follow(hero)
  scenery.follow.Target = hero.Transform
end

--- After the login: the settings panel shows, with the quality levels and the languages.
function scenery.Enter()
  local settings = View.Of(Vell.Object.Instantiate(Load("ui", "settings.prefab", Vell.GameObject)))
  settings:FollowText("level", "Level")
  for level, entry in ipairs(Levels) do
    settings:Listen(entry.event, function() scenery.SetQuality(level) end)
  end
  for _, name in ipairs(language.Choices) do
    settings:Listen(name, function() Wait.Run(function() language.Set(name) end) end)
  end
  scenery.settings = settings
  scenery.SetQuality(scenery.level or 1)
  language.Listen(ShowLevel)
end

return scenery
