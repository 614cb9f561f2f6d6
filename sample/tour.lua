-- The sample's tour, run off screen by ./run.sh when there is no display: it watches the loading screen, logs in
-- through the panel with injected clicks and typing, walks through the courtyard at three hours of the day, and
-- leaves a screenshot of each step in the folder of the launch argument screenshots=DIR.
local folder
for _, word in ipairs(Vell.Application.Arguments) do
  folder = word:match("^screenshots=(.+)$") or folder
end
assert(folder, "the tour needs the launch argument screenshots=DIR")

local Input = Vell.SimulatedInput

--- Runs a file kept beside this one, and gives what it returns.
local here = debug.getinfo(1, "S").source:match("^@(.*[/\\])") or "./"
local function Load(name)
  local file = assert(io.open(here .. name))
  local chunk = assert(loadstring(file:read("*a"), "@" .. here .. name))
  file:close()
  return chunk()
end

-- Any unexpected error line of the game fails the tour: each wait checks for one, and so does the end.
local drive = Load("drive.lua")("tour", 20)
local NoErrors, Await, Centre, Click = drive.NoErrors, drive.Await, drive.Centre, drive.Click

-- A developer run (--dev) tours the developer tools alone, and names its screenshots apart.
local developer = RuntimeGUIMgr.Instance:IsGUIOpening()
print_log("tour: the " .. Vell.Settings.GetString("edition") .. " edition" .. (developer and ", developer run" or ""))

local shots = 0
--- Saves the screen, or a copy of a picture file, as the next screenshot.
local function Shoot(name, picture)
  shots = shots + 1
  local path = string.format("%s/%s%02d-%s.png", folder, developer and "developer-" or "", shots, name)
  if picture then
    local from, to = assert(io.open(picture, "rb")), assert(io.open(path, "wb"))
    to:write(from:read("*a"))
    from:close()
    to:close()
  else
    Wait.EndOfFrame()
    Vell.ScreenCapture.ToFile(path)
  end
  print_log("tour:", path)
end

--- Runs a part of the tour kept in a file beside this one.
local function Visit(name)
  Load(name)(Shoot, Await, Click)
end

if developer then
  -- The developer tools over the game's login panel (tour-developer.lua).
  Await("the login panel", function() return Sample.stage == "login" end)
  Visit("tour-developer.lua")
  NoErrors()
  return
end

-- Loading: the manifest, then the figures' bundle from the update server.
Shoot("loading")

Await("the login panel", function() return Sample.stage == "login" end)
local panel = Sample.login
local field = panel:Find("Name", Vell.UI.InputField)
Wait.Seconds(0.5)
Shoot("login")

-- A hero needs a name: the panel says so, and stays.
field.Text = ""
Click(panel:Find("Enter"))
assert(tostring(panel:Get("status")):find("needs a name"), "an empty name was not refused")

-- Type a name into the field, and enter.
Click(panel:Find("Name"))
Input.TypeText("李逍遥 Li")
Wait.Seconds(0.3)
assert(field.Text == "李逍遥 Li", "the typing did not reach the field: " .. field.Text)
Shoot("login-named")
Click(panel:Find("Enter"))

-- The opening: the camera rig, cast into the cutscene, sweeps over the court towards the hero; a click skips it.
Await("the opening", function() return Sample.stage == "opening" and Sample.opening.cutscene ~= nil end, 30)
local opening = Sample.opening
local rig = Vell.GameObject.Find("CameraRig").Transform
local from = rig.Position
Wait.Seconds(1.2)
local at = rig.Position
local swept = math.sqrt((at.x - from.x) ^ 2 + (at.y - from.y) ^ 2 + (at.z - from.z) ^ 2)
assert(swept > 3, "the opening's camera moved only " .. swept)
Shoot("opening")
Input.Click(Vell.Vector2.New(640, 360))
Await("the opening to end", function() return opening.ended end, 2)
assert(opening.skippedAt and opening.skippedAt < 3, "the click did not skip the opening")
assert(not Vell.GameObject.Find("Opening"), "the skipped opening stayed")

Await("the courtyard", function() return Sample.stage == "courtyard" end, 30)
assert(not Vell.GameObject.Find("CameraRig"):GetComponent(CameraFollow).StopCameraUpdate,
       "the follow camera stayed still after the opening")
local courtyard = Sample.courtyard
assert(courtyard.hero, "the hero, who comes from the update server, is missing")
assert(courtyard.hud:Get("name") == "李逍遥 Li", "the server did not welcome the hero by name")

-- The first entry: a spotlight closes on the movement stick, and every figure wears its name plate.
local spotlight = assert(courtyard.guide, "the first entry shows no spotlight")
Await("the spotlight on the stick", function()
  local mask = spotlight.Material -- known from the spotlight's first frame on
  return mask ~= nil and mask:GetFloat("_Radius") < 0.35
end, 5)
local plates = require("game.plates").list
assert(#plates == 4, "there are " .. #plates .. " name plates for the hero and the three wisps")
Wait.Seconds(0.3)
Shoot("guide")
Await("the spotlight to go", function() return courtyard.guide == nil end, 10)
Wait.Seconds(0.3)
Shoot("courtyard")

Await("the hero's rest", function() return courtyard.resting end, 15)
Wait.Seconds(0.6)
Shoot("hero")
Wait.Seconds(2.75)
Shoot("strike")

-- The same without its post-processing, which scripts switch part by part.
for _, part in ipairs({"bloom", "depthOfField", "grading"}) do Sample.scenery.SetLook(part, false) end
Wait.Seconds(0.2)
Shoot("unprocessed")
for _, part in ipairs({"bloom", "depthOfField", "grading"}) do Sample.scenery.SetLook(part, true) end

-- The hero under the player's hand: keys, taps, the leap onto the roof and the cloud (tour-hero.lua).
Visit("tour-hero.lua")

-- The skill button and the portrait, on the UI camera's canvas: the sparks sort between the ring and the sword, the
-- portrait's model shows inside its frame and nowhere below it, and a press strikes at the last wisp.
local skill = Sample.skill
local uiCamera = skill.panel.object:GetComponent(Vell.UI.Canvas).WorldCamera
local function OnScreen(object)
  local corners = object:GetComponent(Vell.UI.RectTransform):WorldCorners()
  local low, high = uiCamera:WorldToScreenPoint(corners[1]), uiCamera:WorldToScreenPoint(corners[3])
  return low, high
end
local probe = Vell.Texture2D.New(1, 1)
local function PixelAt(x, y)
  Wait.EndOfFrame()
  probe:ReadPixels(Vell.Rect.New(math.floor(x), math.floor(y), 1, 1), 0, 0)
  return probe:GetPixel(0, 0)
end
local button = skill.panel:Find("Button")
local base = skill.panel.object:GetComponent(Vell.UI.Canvas).SortingOrder
local sparks = skill.panel:Find("Sparks", Vell.Renderer).SortingOrder
local icon = button.Transform:Find("Icon").GameObject:GetComponent(Vell.UI.Canvas).SortingOrder
assert(base < sparks and sparks < icon,
       string.format("the sparks sort at %d, not between %d and %d", sparks, base, icon))
local low, high = OnScreen(skill.panel.object.Transform:Find("Portrait").GameObject)
local middle = (low.x + high.x) / 2
local face, below = PixelAt(middle, low.y + (high.y - low.y) * 0.55), PixelAt(middle, low.y - 12)
skill.portrait:SetActive(false)
local empty, belowEmpty = PixelAt(middle, low.y + (high.y - low.y) * 0.55), PixelAt(middle, low.y - 12)
skill.portrait:SetActive(true)
local function Apart(a, b) return math.abs(a.r - b.r) + math.abs(a.g - b.g) + math.abs(a.b - b.b) end
assert(Apart(face, empty) > 0.15, "the portrait shows no model")
assert(Apart(below, belowEmpty) < 0.02, "the portrait's model spills out below its frame")
local control = courtyard.TakeHero()
local hits = control.hits or 0
local pressLow, pressHigh = OnScreen(button)
Input.Click(Vell.Vector2.New((pressLow.x + pressHigh.x) / 2, (pressLow.y + pressHigh.y) / 2))
Await("the skill button's stroke to land", function() return (control.hits or 0) > hits end, 5)
Wait.Seconds(0.3)
Shoot("skill")

-- The chat box: a line through the server with an emoji, the keeper's link, and hostile markup (tour-chat.lua).
Visit("tour-chat.lua")

-- The bag: ten thousand things, of which the grid makes only the cells in view.
Click(courtyard.hud:Find("Bag"))
Await("the bag", function() return Sample.bag end)
local bag = Sample.bag
local grid = bag.grid
Wait.Seconds(0.5)
Shoot("bag")
assert(grid.CellCount == 10000, "the bag holds " .. grid.CellCount .. " things")
assert(grid.ActiveCellsStartIndex == 0, "the bag opened at " .. grid.ActiveCellsStartIndex)
local made = #grid.ActiveCells
assert(made > 0 and made < 60, "the bag made " .. made .. " cells for what is in view")

-- A drag scrolls it on; the cells that leave come back for the rows that come in.
local list = Centre(bag:Find("List"))
Input.Drag(Vell.Vector2.New(list.x, list.y - 120), Vell.Vector2.New(list.x, list.y + 200), 15)
Wait.Seconds(1)
assert(grid.ActiveCellsStartIndex > 0, "the drag did not scroll the bag")
-- Far down, and a click on a thing names it and sounds.
grid:JumpToIndex(9000, 0, 0)
Wait.Seconds(0.5)
assert(grid.ActiveCellsStartIndex >= 8990, "the jump stopped at " .. grid.ActiveCellsStartIndex)
local sounds = #Sample.sounds
Click(grid.ActiveCells[9])
assert(tostring(bag:Get("chosen")):find("第 9%d%d%d 件"), "the click named " .. tostring(bag:Get("chosen")))
assert(Sample.sounds[sounds + 1] == "sounds:click.wav", "the click made no sound")
Wait.Seconds(0.5)
Shoot("bag-scrolled")
assert(#grid.ActiveCells < 60, "scrolling made cells beyond those in view")

Click(bag:Find("Close"))
Await("the bag to close", function() return Sample.bag == nil end, 2)

-- The hero's looks: the dash's after-images, and the bag's change of costume (tour-looks.lua).
Visit("tour-looks.lua")

-- The follow camera: a drag with the right mouse button orbits it round the hero, and the wheel zooms it.
local scenery = Sample.scenery
local follow = scenery.follow
local function Steered(what, before, now, least)
  Await(what, function() return not Vell.Input.HasPendingEvents end, 2)
  Wait.Seconds(0.8)
  assert(math.abs(now() - before) >= least, what .. " moved the camera from " .. before .. " only to " .. now())
end
local function Heading()
  local forward = follow.Transform.Forward
  return math.deg(math.atan2(forward.x, forward.z))
end
local yaw, distance = Heading(), follow.Distance
Input.MoveMouse(Vell.Vector2.New(640, 300))
Input.MouseDown(Vell.MouseButton.Right)
for step = 1, 12 do Input.MoveMouse(Vell.Vector2.New(640 + 6 * step, 300)) end
Input.MouseUp(Vell.MouseButton.Right)
Steered("the orbit", yaw, Heading, 20)
Shoot("orbit")
Input.Scroll(2)
Steered("the zoom", distance, function() return follow.Distance end, 3)
Shoot("zoom")

-- The grass: SceneOpt has moved its tufts below GInstancing, where they draw instanced, in far fewer draw calls than
-- there are tufts in view.
local grass = Vell.GameObject.Find("GInstancing")
local tufts = 0
for index = 0, grass.Transform.ChildCount - 1 do tufts = tufts + grass.Transform:GetChild(index).ChildCount end
assert(tufts >= 100, "only " .. tufts .. " tufts are instanced")
local function FewestDraws()
  local fewest = math.huge
  for _ = 1, 4 do
    Wait.Frame()
    Wait.EndOfFrame()
    local before = Vell.GraphicsDevice.DrawCalls
    Wait.Frame()
    Wait.EndOfFrame()
    fewest = math.min(fewest, Vell.GraphicsDevice.DrawCalls - before)
  end
  return fewest
end
local withGrass = FewestDraws()
grass:SetActive(false)
local withoutGrass = FewestDraws()
grass:SetActive(true)
local grassDraws = withGrass - withoutGrass
print_log(string.format("tour: %d tufts draw in %d calls (%d with them, %d without)", tufts, grassDraws, withGrass,
                        withoutGrass))
assert(grassDraws >= 1 and grassDraws * 20 <= tufts,
       string.format("%d tufts took %d draw calls", tufts, grassDraws))

-- The settings panel switches the quality level: at the lowest the grass goes and the pool stops mirroring.
local settings = scenery.settings
Click(settings:Find("Low"))
assert(QualityConfig.QualityLevel == 2, "the panel set the quality level " .. QualityConfig.QualityLevel)
assert(not grass.ActiveSelf, "the grass stayed at the lowest quality")
local lowest = I18N.GetString("Quality: {0}", I18N.GetString("Low"))
assert(settings:Get("level") == lowest, "the panel shows " .. tostring(settings:Get("level")))
Wait.Seconds(0.3)
Shoot("quality-low")
Click(settings:Find("High"))
assert(QualityConfig.QualityLevel == 0 and grass.ActiveSelf, "the best quality did not bring the grass back")
Wait.Seconds(0.3)
Shoot("quality-high")

-- The settings panel switches the labels between English and Chinese, which comes from the bundled catalogue that
-- msgfmt compiled: the HUD's, the skill button's and the panel's own, and the quality level that the script names.
local bagLabel = courtyard.hud:Find("Bag").Transform:Find("Label").GameObject:GetComponent(Vell.UI.Text)
local highLabel = settings:Find("High").Transform:Find("Label").GameObject:GetComponent(Vell.UI.Text)
Click(settings:Find("English"))
Await("the English labels", function() return bagLabel.Text == "Bag" end, 5)
assert(settings:Get("level") == "Quality: High", "the panel shows " .. tostring(settings:Get("level")))
Click(settings:Find("Chinese"))
Await("the Chinese labels", function() return bagLabel.Text == "行囊" end, 5)
assert(highLabel.Text == "高", "the quality button reads " .. highLabel.Text)
assert(settings:Get("level") == "画质：高", "the panel shows " .. tostring(settings:Get("level")))
Wait.Seconds(0.3)
Shoot("language-chinese")
Click(settings:Find("English"))
Await("the English labels again", function() return bagLabel.Text == "Bag" and highLabel.Text == "High" end, 5)

-- The gallery: every widget and effect, a page at a time, on the UI camera that the chat and the skill button share
-- (tour-gallery.lua).
Visit("tour-gallery.lua")

-- The walk grid: a way from the gate round the pool to its far bank, every leg of it straight and free, and none into
-- the pavilion's raised floor unless high ground is allowed.
local walk = scenery.grid
local route = assert(scenery.Route(Vell.Vector3.New(0, 0, -17), Vell.Vector3.New(15, 0, 9)), "no way to the pool")
assert(#route >= 2, "the way to the pool has " .. #route .. " corners")
for i = 2, #route do
  local a, b = route[i - 1], route[i]
  assert(walk:IsWayLine(a.x, a.y, b.x, b.y), string.format("the leg (%d, %d)-(%d, %d) is blocked", a.x, a.y, b.x, b.y))
end
assert(not scenery.Route(Vell.Vector3.New(0, 0, 0), Vell.Vector3.New(0, 0, 14)), "a way led onto the pavilion")
assert(scenery.Route(Vell.Vector3.New(0, 0, 0), Vell.Vector3.New(0, 0, 14), true), "no way onto the pavilion")
follow.Distance = distance

local cycle = KyrnDayNightCycleManager.Instance
cycle.hour = 6.3
Wait.Seconds(0.5)
Shoot("dawn")
cycle.hour = 12
Wait.Seconds(0.5)
Shoot("noon")
cycle.hour = 18.2
Wait.Seconds(0.5)
Shoot("dusk")
cycle.hour = 22
Wait.Seconds(0.5)
Shoot("night")

-- Dusk again with every part of the sky, the air and the look switched off from the script, and then back on.
local atmosphere = Sample.atmosphere
cycle.hour = 18.2
for _, part in ipairs(atmosphere.Parts) do atmosphere.Set(part, false) end
Wait.Seconds(0.3)
Shoot("dusk-bare")
for _, part in ipairs(atmosphere.Parts) do atmosphere.Set(part, true) end
NoErrors()
