-- The courtyard (world/courtyard.scene): the opening cutscene brings the camera to the hero, who then runs a lap of
-- the court and stops before the camera; the hour moves on, and the HUD shows who is here.
local View = require "game.view"
local bag = require "game.bag"
local gallery = require "game.gallery"
local heroControl = require "game.hero"
local monsters = require "game.monsters"
local opening = require "game.opening"
local plates = require "game.plates"
local scenery = require "game.scenery"
local skill = require "game.skill"

local assets = Qelua.Type("Halcyra.AssetManager")
local courtyard = {}

local LapRadius = 3.6   -- metres from the centre of the court
local LapSeconds = 7    -- for one lap at a run

local function Load(bundle, name)
  local load = assets.LoadObject(bundle, name, Vell.GameObject)
  Wait.For(load)
  return load:GetObject(), load.Error
end

--- Where the hero is on the lap at a share of it, and which way he faces.
local function OnLap(share)
  local angle = share * 2 * math.pi
  local position = Vell.Vector3.New(LapRadius * math.sin(angle), 0, -LapRadius * math.cos(angle))
  return position, Vell.Quaternion.Euler(0, share * 360 + 90, 0)
end

--- Loads the scene, with `progress` told how far it has come, and sets the hour of the settings.
function courtyard.Load(progress)
  local level = assets.LoadLevel("world", "courtyard", Vell.LoadSceneMode.Single)
  while level.KeepWaiting do
    progress(level.Progress)
    Wait.Frame()
  end
  assert(level.Error == nil or level.Error == "", level.Error)
  KyrnDayNightCycleManager.Instance.hour = Vell.Settings.GetNumber("sample.courtyardHour")
  scenery.Load()
end

--- Brings the hero in, plays the opening (`Sample.stage` is "opening" meanwhile), then brings the HUD in. `welcome` is
--- the server's answer to the login.
function courtyard.Enter(welcome)
  local cycle = KyrnDayNightCycleManager.Instance
  cycle.hour = tonumber(welcome.hour) or cycle.hour

  -- The hero waits where his lap starts, facing the way the camera comes in from.
  local template, failure = Load("actors", "hero.prefab")
  if template then
    courtyard.hero = Vell.Object.Instantiate(template)
    courtyard.hero.Transform.Position = OnLap(0)
    courtyard.hero.Transform.Rotation = Vell.Quaternion.Euler(0, 180, 0)
  end
  Sample.stage, Sample.opening = "opening", opening
  opening.Play(Vell.GameObject.Find("CameraRig"), courtyard.hero)

  local hud = View.Of(Vell.Object.Instantiate(assert(Load("ui", "hud.prefab"))))
  hud:FollowText("name", "Name")
  hud:FollowText("greeting", "Greeting")
  hud:FollowText("hour", "Clock", function(hour)
    return string.format("时辰 %02d:%02d", math.floor(hour), math.floor(hour % 1 * 60))
  end)
  hud:Set("name", welcome.name)
  hud:Set("greeting", welcome.message)
  courtyard.hud = hud
  courtyard.chat = require("game.chat").Open()
  courtyard.things = bag.Things(10000)
  hud:Listen("OpenBag", function()
    if Sample.bag ~= nil then return end
    Sample.bag = false -- while it opens
    Wait.Run(function()
      local ok, opened = pcall(bag.Open, courtyard.things, function() Sample.bag = nil end)
      Sample.bag = ok and opened or nil
      if not ok then print_error(opened) end
    end)
  end)
  UpdateBeat:Add(function()
    if not Qelua.IsNull(hud.object) then hud:Set("hour", cycle.hour) end
  end)
  -- The gallery of widgets and effects, from its button or the key G.
  hud:Listen("OpenGallery", gallery.Toggle)
  gallery.UseKey()

  scenery.Enter()

  if Qelua.IsNull(courtyard.hero) then return print_warning("The hero is missing:", failure) end
  scenery.Follow(courtyard.hero)
  monsters.Enter()
  Wait.Run(courtyard.Lap, courtyard.hero)

  -- The hero's plate comes last, so that it draws over the wisps'.
  for _, wisp in ipairs(monsters.wisps) do plates.Attach(hud, wisp.object, "游魂 Wisp", 1.7) end
  plates.Attach(hud, courtyard.hero, welcome.name, 2.05)

  -- The first touch of the stick ends the hero's round and gives him to the player.
  courtyard.stick = hud:Find("Stick", UIJoystick)
  courtyard.stick:AddIsTouchedListener(function(touched)
    if touched and not courtyard.controlled then Wait.Run(courtyard.TakeHero) end
  end)
  courtyard.GuideToStick(hud)

  -- The skill button strikes at the nearest wisp, taking the hero over first; the portrait shows him.
  skill.Enter(function() Wait.Run(function() courtyard.TakeHero().Attack() end) end)
end

--- On the first entry ever, a spotlight closes on the stick and a hint says what it is for; the first touch of the
--- stick, or eight seconds, puts it away.
function courtyard.GuideToStick(hud)
  if Vell.Preferences.GetInt("sample.guided", 0) == 1 then return end
  Vell.Preferences.SetInt("sample.guided", 1)
  local guide = hud:Find("Guide")
  guide:SetActive(true)
  local spotlight = guide:GetComponent(GuideMask)
  spotlight.cam = Vell.Camera.Main   -- the HUD's canvas is an overlay: the camera only has to be there
  spotlight:DoChangeEffect()
  courtyard.guide = spotlight
  local function PutAway()
    if not Qelua.IsNull(guide) then guide:SetActive(false) end
    courtyard.guide = nil
  end
  courtyard.stick:AddIsTouchedListener(function(touched) if touched then PutAway() end end)
  Wait.Run(function()
    Wait.Seconds(8)
    PutAway()
  end)
end

--- Ends the hero's round and gives him to the player's keys, taps and stick (lua/game/hero.lua).
function courtyard.TakeHero()
  if courtyard.controlled then return heroControl end
  courtyard.controlled = true
  heroControl.UseStick(courtyard.stick)
  heroControl.Control(courtyard.hero)
  return heroControl
end

--- The hero's round: a lap at a run, then a rest facing the camera, then a stroke of the sword.
function courtyard.Lap(hero)
  local animator = hero.Transform:Find("Body").GameObject:GetComponent(Vell.Animator)
  local transform = hero.Transform
  while not Qelua.IsNull(hero) and not courtyard.controlled do
    animator:SetBool("moving", true)
    local started = Vell.Time.GameTime
    while Vell.Time.GameTime - started < LapSeconds and not courtyard.controlled do
      transform.Position, transform.Rotation = OnLap((Vell.Time.GameTime - started) / LapSeconds)
      Wait.Frame()
    end
    transform.Position, transform.Rotation = OnLap(0)
    transform.Rotation = Vell.Quaternion.Euler(0, 180, 0)
    animator:SetBool("moving", false)
    courtyard.resting = true
    Wait.Seconds(3)
    animator:SetTrigger("strike")
    Wait.Seconds(2)
    courtyard.resting = false
    if courtyard.controlled then return end
  end
end

return courtyard
