-- The sample's endurance run, driven by scripts/soak.sh as the client's --script: it logs in, and then, until its
-- share of the frames has passed, fights waves of wisps, opens and closes the bag, the gallery and the quality levels,
-- has the server drop the link and reconnects, and after each round appends what the process holds to the file of the
-- launch argument soak=FILE, and after the first round what it holds by class to FILE.types. Then it restarts the
-- game through the client's own restart, and runs again in the new state, until the launch argument restarts=N
-- restarts have passed; frames=N frames are shared among the games.
local restartsSoFar = ... or 0

local options = {}
for _, word in ipairs(Vell.Application.Arguments) do
  local key, value = word:match("^(%w+)=(.*)$")
  if key then options[key] = value end
end
local output = assert(options.soak, "the soak needs the launch argument soak=FILE")
local restarts = tonumber(options.restarts) or 50
local frames = tonumber(options.frames) or 50000
local lastFrame = math.floor(frames * (restartsSoFar + 1) / (restarts + 1))

local Input = Vell.SimulatedInput
local link = require "game.link"
local monsters = require "game.monsters"
local gallery = require "game.gallery"

-- Any error line of the game ends the soak, but the instancing report that the courtyard provokes on purpose.
local here = debug.getinfo(1, "S").source:match("^@(.*[/\\])") or "./"
local library = assert(io.open(here .. "drive.lua"))
local drive = assert(loadstring(library:read("*a"), "@" .. here .. "drive.lua"))()("soak", 30)
library:close()
local NoErrors, Await, Click = drive.NoErrors, drive.Await, drive.Click

local function Pause(seconds)
  local until_ = Vell.Time.GameTime + seconds
  while Vell.Time.GameTime < until_ do Wait.Frame() end
end

-- In: the login panel, the opening skipped by a click, and the courtyard.
Await("the login panel", function() return Sample.stage == "login" end, 60)
local panel = Sample.login
panel:Find("Name", Vell.UI.InputField).Text = "Soak " .. restartsSoFar
Click(panel:Find("Enter"))
Await("the opening", function() return Sample.stage == "opening" and Sample.opening.cutscene ~= nil end)
Input.Click(Vell.Vector2.New(Vell.Screen.Width / 2, Vell.Screen.Height / 2))
Await("the courtyard", function() return Sample.stage == "courtyard" end)
local courtyard = Sample.courtyard
Await("the spotlight to go", function() return courtyard.guide == nil end, 15)
local control = courtyard.TakeHero()
local server = options.server

--- Strikes every wisp of a wave until it is gone, and brings the next wave in.
local function Fight()
  local wisp = monsters.Nearest(control.object.Transform.Position)
  if not wisp then
    monsters.Enter()
    return
  end
  local hits = control.hits or 0
  Await("the hero ready to strike", function() return control.Attack(wisp) end, 5)
  Await("the stroke to land", function() return (control.hits or 0) > hits end, 5)
  Await("the wisp to go", function() return wisp.gone end, 5)
end

--- The bag by its button and its close button, the gallery and back, and the quality levels by the settings panel.
local function Panels()
  Click(courtyard.hud:Find("Bag"))
  Await("the bag", function() return Sample.bag end, 5)
  Pause(0.3)
  Click(Sample.bag:Find("Close"))
  Await("the bag to close", function() return Sample.bag == nil end, 5)

  Wait.Run(gallery.Open)
  Await("the gallery", function() return gallery.view ~= nil end, 5)
  Pause(0.3)
  gallery.Close()

  local settings = Sample.scenery.settings
  Click(settings:Find("Low"))
  Pause(0.2)
  Click(settings:Find("High"))
end

--- The server drops the link without a word; the game logs in again and rejoins the chat.
local function Reconnect()
  link.Send({ op = "drop" })
  local answer = link.Ask({ op = "ping", time = 0 }, 5)
  assert(not answer, "the server kept the link it was asked to drop")
  assert(link.Open(server), "the game could not reach the server again")
  answer = link.Ask({ op = "login", name = "Soak " .. restartsSoFar })
  assert(answer and answer.op == "welcome", "the server did not welcome the hero back")
  answer = link.Ask({ op = "join" })
  assert(answer and answer.op == "joined", "the hero could not rejoin the chat")
end

--- Appends one line of what the process holds, after the garbage of the round has been collected.
local function Measure(round)
  collectgarbage("collect")
  Vell.Resources.UnloadUnusedAssets()
  Pause(0.1)
  local file = assert(io.open(output, "a"))
  file:write(string.format("%d %d %d %d %d %d %d %d\n", Vell.Time.FrameCount, restartsSoFar, round,
                           Vell.Application.ResidentMemory, Vell.Object.Count, Vell.GraphicsDevice.LiveObjects,
                           Vell.Application.OpenFileCount, Vell.Application.ThreadCount))
  file:close()
end

--- Appends, by class and by kind of OpenGL object, what the game holds after its first round, a moment that every
--- game has, so that a leak names what grows.
local function Census()
  local file = assert(io.open(output .. ".types", "a"))
  for name, count in pairs(Vell.Object.CountsByType) do
    file:write(string.format("%d %s %d\n", restartsSoFar, name, count))
  end
  for kind, count in pairs(Vell.GraphicsDevice.LiveObjectsByKind) do
    file:write(string.format("%d gl:%s %d\n", restartsSoFar, kind, count))
  end
  file:close()
end

local round = 0
repeat
  round = round + 1
  Fight()
  Panels()
  if round % 2 == 0 then Reconnect() end
  Measure(round)
  if round == 1 then Census() end
until Vell.Time.FrameCount >= lastFrame

NoErrors()
if restartsSoFar < restarts then
  GameRoot.Instance:Restart()
  Wait.Frame() -- the restart ends this run before its next frame
end
