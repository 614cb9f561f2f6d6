-- The courtyard's sky and air, each part switched on and off by name: the sun, the moon, the stars, the passing of
-- the day, the haze over the distance, the fog in the valley below the cliff, and the look of the picture (bloom,
-- depth of field and colour grading, through scenery.SetLook).
local scenery = require "game.scenery"

local atmosphere = {}

--- Game hours that pass in a second while the day runs: a whole day in 24 minutes.
atmosphere.HoursPerSecond = 1 / 60

local dayRuns = false

local function Palette()
  return KyrnDayNightCycleManager.Instance:GetComponent(DaylightPalette)
end

local function Switch(class, on)
  local component = class == VerticalFog and Vell.Camera.Main:GetComponent(VerticalFog)
    or KyrnDayNightCycleManager.Instance:GetComponent(class)
  component.Enabled = on
end

local Parts = {
  sun = function(on) Palette().showSun = on end,
  moon = function(on) Palette().showMoon = on end,
  stars = function(on) Palette().showStars = on end,
  day = function(on) dayRuns = on end,
  haze = function(on) Switch(KyrnFullScreenFog, on) end,
  valleyFog = function(on) Switch(VerticalFog, on) end,
}
for _, part in ipairs({"bloom", "depthOfField", "grading"}) do
  Parts[part] = function(on) scenery.SetLook(part, on) end
end

--- The names of the parts, in a fixed order.
atmosphere.Parts = {}
for name in pairs(Parts) do table.insert(atmosphere.Parts, name) end
table.sort(atmosphere.Parts)

--- Switches a part of the courtyard's atmosphere on or off.
function atmosphere.Set(part, on)
  assert(Parts[part], "no part of the atmosphere is called " .. tostring(part))(on)
end

--- Lets the day pass from now on, in every frame of the courtyard.
function atmosphere.Start()
  dayRuns = true
  UpdateBeat:Add(function()
    local cycle = KyrnDayNightCycleManager.Instance
    if dayRuns and not Qelua.IsNull(cycle) then
      cycle.hour = (cycle.hour + Vell.Time.DeltaTime * atmosphere.HoursPerSecond) % 24
    end
  end)
  return atmosphere
end

return atmosphere
