-- The hero under the player's hand: walking by the arrow keys, W, A, S, D or the HUD's stick (along the camera's
-- view), walking to a tapped point of the ground along a route that the walk grid finds, footprints as he goes, the
-- light-body leap, riding the cloud, the sword's stroke at a wisp, a dash that leaves after-images (Shift), and a
-- change of costume.
-- `hero.Control(object)` takes him over; the rest works on the hero it controls.
local monsters = require "game.monsters"
local scenery = require "game.scenery"

local assets = Qelua.Type("Halcyra.AssetManager")
local hero = {}

local RunSpeed = 4.5     -- units a second
local RideSpeed = 7
local TurnSpeed = 10     -- share of a turn a second
local Stride = 0.62      -- units between two footprints
local GridCells = 128    -- on each side of the walk grid, which scenery.lua loads
local StickDeadZone = 14 -- how far the stick's knob must lean, in the units of ui/hud.prefab's "Stick"
local DashLength = 4     -- units
local DashSpeed = 16
local DashGhosts = 9     -- at most; the trail ends with the dash
local DashGhostEvery = 0.05  -- seconds of real time, as the trail counts them
local GhostFading = 1.5  -- alpha lost a second

--- The costumes, in the order that `hero.ChangeCostume()` goes through them: part templates of the bundle actors,
--- and what the player calls them.
hero.Costumes = {
  {file = "costume_festive.prefab", title = "节庆红袍 Festive robe", dye = "2A48C8B0"},
  {file = "costume_plain.prefab", title = "青衫 Plain robe"},
}

local Keys = {
  {Vell.KeyCode.W, 0, 1}, {Vell.KeyCode.UpArrow, 0, 1}, {Vell.KeyCode.S, 0, -1}, {Vell.KeyCode.DownArrow, 0, -1},
  {Vell.KeyCode.A, -1, 0}, {Vell.KeyCode.LeftArrow, -1, 0}, {Vell.KeyCode.D, 1, 0}, {Vell.KeyCode.RightArrow, 1, 0},
}

local function Load(bundle, name, kind)
  local load = assets.LoadObject(bundle, name, kind)
  Wait.For(load)
  return assert(load:GetObject(), load.Error)
end

local function ToCell(position)
  local x, z = scenery.CellOf(position)
  return math.max(0, math.min(GridCells - 1, x)), math.max(0, math.min(GridCells - 1, z))
end

--- The corners of a route over the walk grid from one point to another, without the first, ending exactly at the
--- point (or, where that is blocked, at the nearest free cell); nil when there is none.
function hero.Route(from, to)
  local startX, startZ = ToCell(from)
  local endX, endZ = ToCell(to)
  endX, endZ = hero.grid:FindNearestValidPoint(endX, endZ, 6)
  if not hero.grid:FindWay(startX, startZ, endX, endZ) then return nil end
  hero.grid:GenerateInflexPoints(0)
  local corners = {}
  for index = 1, hero.grid:GetPathLenth() - 1 do
    corners[#corners + 1] = scenery.PlaceOf(hero.grid:GetPathPoint(index))
  end
  if #corners > 0 and not hero.grid:IsBlock(ToCell(to)) then corners[#corners] = Vell.Vector3.New(to.x, 0, to.z) end
  return corners
end

local function Stop()
  hero.route = nil
  hero.mover:StopMove()
end

--- Walks along the corners, one after the other; the move callback takes the next at each arrival.
function hero.Follow(corners)
  hero.route, hero.leg = corners, 1
  if corners and #corners > 0 then
    hero.mover:MoveTo(corners[1], hero.Speed())
    hero.mover:RotateTo(corners[1], TurnSpeed)
  end
end

function hero.Speed() return hero.riding and RideSpeed or RunSpeed end

local function Arrived(code)
  if code ~= 1 or not hero.route then
    if code ~= 1 then hero.route = nil end
    return
  end
  hero.leg = hero.leg + 1
  local corner = hero.route[hero.leg]
  if not corner then
    hero.route = nil
    return
  end
  hero.mover:MoveTo(corner, hero.Speed())
  hero.mover:RotateTo(corner, TurnSpeed)
end

--- Steers the hero by an on-screen stick (a UIJoystick): while a finger holds it, he runs the way its knob leans.
function hero.UseStick(stick)
  local function Lean(x, y) hero.lean = {x = x, y = y} end
  stick:AddDragBeginListener(Lean)
  stick:AddDragUpdateListener(Lean)
  stick:AddDragEndListener(function() hero.lean = nil end)
end

--- Where the keys held, or else the stick, point, on the ground and seen from the camera, or nil.
local function Steering()
  local x, z = 0, 0
  for _, key in ipairs(Keys) do
    if Vell.Input.IsKeyHeld(key[1]) then x, z = x + key[2], z + key[3] end
  end
  -- A knob that leans less than a fifth of the stick's radius out leaves him standing.
  local lean = hero.lean
  if x == 0 and z == 0 and lean and lean.x * lean.x + lean.y * lean.y > StickDeadZone * StickDeadZone then
    x, z = lean.x, lean.y
  end
  if x == 0 and z == 0 then return nil end
  local camera = Vell.Camera.Main.Transform
  local forward, right = camera.Forward, camera.Right
  local dx, dz = right.x * x + forward.x * z, right.z * x + forward.z * z
  local length = math.sqrt(dx * dx + dz * dz)
  if length < 1e-4 then return nil end
  return dx / length, dz / length
end

--- Stamps a footprint each stride while the hero walks on the ground, left and right in turn.
local function Tread(transform)
  local at = transform.Position
  local last = hero.lastStep
  if not last then
    hero.lastStep = at
    return
  end
  local dx, dz = at.x - last.x, at.z - last.z
  if hero.riding or not hero.mover.IsOnGround or dx * dx + dz * dz < Stride * Stride then
    if not hero.mover.IsOnGround or hero.riding then hero.lastStep = at end
    return
  end
  hero.lastStep, hero.foot = at, -(hero.foot or 1)
  local forward, right = transform.Forward, transform.Right
  local side = 0.11 * hero.foot
  local point = Vell.Vector3.New(at.x + right.x * side, at.y, at.z + right.z * side)
  FootprintManager.Instance:AddFootprint(point, forward, right, hero.footprint)
  hero.steps = (hero.steps or 0) + 1
end

local function Update()
  local object = hero.object
  if Qelua.IsNull(object) then return end
  local transform = object.Transform
  local dx, dz = Steering()
  if dx then
    hero.route = nil
    local at = transform.Position
    local target = Vell.Vector3.New(at.x + dx, at.y, at.z + dz)
    hero.mover:MoveTo(target, hero.Speed())
    hero.mover:RotateTo(target, TurnSpeed)
    hero.keyed = true
  elseif hero.keyed then
    hero.keyed = false
    Stop()
  end
  local last = hero.lastAt or transform.Position
  local moved = transform.Position
  local walking = hero.mover.IsOnGround and ((moved.x - last.x) ^ 2 + (moved.z - last.z) ^ 2) > 1e-6
  hero.lastAt = moved
  hero.animator:SetBool("moving", walking)
  hero.animator:SetBool("airborne", not hero.mover.IsOnGround)
  Tread(transform)
  if Vell.Input.WasKeyPressed(Vell.KeyCode.Space) then hero.Attack() end
  if Vell.Input.WasKeyPressed(Vell.KeyCode.LeftShift) then hero.Dash() end
end

--- A dash of a few units the way he faces, quicker than any run, leaving a trail of fading after-images. False when
--- he cannot dash: riding, in the air, or dashing already.
function hero.Dash()
  if hero.riding or hero.dashing or not hero.mover.IsOnGround then return false end
  Stop()
  local transform = hero.object.Transform
  local at, forward = transform.Position, transform.Forward
  local target = Vell.Vector3.New(at.x + forward.x * DashLength, at.y, at.z + forward.z * DashLength)
  local ghost = hero.ghost
  ghost:ShowGhost(0, DashGhosts, DashGhosts, DashGhostEvery)
  hero.dashing = true
  hero.dashes = (hero.dashes or 0) + 1
  hero.mover:MoveTo(target, DashSpeed)
  Wait.Run(function()
    Wait.Seconds(DashLength / DashSpeed + 0.05)
    ghost:Stop(0)
    hero.dashing = false
  end)
  return true
end

--- Puts on the next costume (or the one of that file): its robe is bound to his own skeleton and dressed in his
--- look, and a costume whose material dyes ("ENABLE_DYE") takes `dye` (RRGGBBAA: the colour, and how far it replaces
--- the robe's own hue), or else the costume's own `dye`. Gives what the player calls it.
function hero.ChangeCostume(file, dye)
  local index = hero.costume or 0
  if file then
    for at, costume in ipairs(hero.Costumes) do
      if costume.file == file then index = at - 1 end
    end
  end
  local costume = hero.Costumes[index % #hero.Costumes + 1]
  if file then assert(costume.file == file, "no costume " .. tostring(file)) end
  hero.skin:ChangeBody(hero.costumeTemplates[costume.file]:GetComponent(ActorRender))
  dye = dye or costume.dye
  if dye then hero.skin:ChangePartColor(ChangeSkin.SkinType.Body, dye, "FFFFFF00") end
  hero.dye = dye
  hero.costume, hero.costumeName = index % #hero.Costumes + 1, costume.file
  return costume.title
end

--- The light-body leap toward a point, which may lie on a roof.
function hero.Leap(target)
  if hero.riding then return end
  Stop()
  hero.mover:RotateTo(target, TurnSpeed)
  hero.mover:SimpleJump(hero.leap, target, true)
end

--- Calls the cloud and stands on it, or sends it away.
function hero.Ride(on)
  if on == hero.riding then return end
  Stop()
  if on then
    hero.cloud = Vell.Object.Instantiate(hero.cloudTemplate, hero.object.Transform)
    hero.attachment:AddMount(hero.cloud)
    hero.mover:SetOffset(Vell.Vector3.New(0, 0.25, 0))
  else
    hero.attachment:RemoveMount()
    Vell.Object.Destroy(hero.cloud)
    hero.cloud = nil
    hero.mover:SetOffset(Vell.Vector3.New(0, 0, 0))
  end
  hero.riding = on
end

--- A stroke at a wisp (the nearest when none is given): he turns to it and strikes, and as the sword lands
--- (the animator's "slash", which also shows the triggers' sparks, swing, halt and tint) his controller sends the
--- bolt at the wisp's heart. Its hit counts in `hero.hits` and strikes the wisp. False when there is none to strike.
function hero.Attack(wisp)
  wisp = wisp or monsters.Nearest(hero.object.Transform.Position)
  if not wisp or hero.riding or not hero.mover.IsOnGround then return false end
  Stop()
  local target = wisp.object.Transform
  hero.mover:RotateTo(target.Position, TurnSpeed)
  hero.controller.Target = target
  hero.animator:WaitEvent("slash", function()
    if Qelua.IsNull(wisp.object) then return end
    hero.controller:PlayProjectile("strike", target, wisp.heart, function()
      hero.hits = (hero.hits or 0) + 1
      monsters.Struck(wisp)
    end)
  end)
  hero.animator:SetTrigger("strike")
  return true
end

--- Where the after-images go: an object of the scene's own, so that they stay where they were left.
function hero.GhostRoot()
  local root = Vell.GameObject.Find("Ghosts")
  if Qelua.IsNull(root) then root = Vell.GameObject.New("Ghosts") end
  return root.Transform
end

--- Takes the hero over: keys and taps steer him from now on.
function hero.Control(object)
  hero.object = object
  hero.mover = object:GetComponent(MoveableObject)
  local body = object.Transform:Find("Body").GameObject
  hero.animator = body:GetComponent(Vell.Animator)
  hero.attachment = body:GetComponent(ActorAttachment)
  hero.controller = body:GetComponent(ActorController)
  hero.footprint = Load("actors", "step.asset", Footprint)
  hero.leap = Load("actors", "leap.asset", ActorQingGongObject)
  hero.cloudTemplate = Load("actors", "cloud.prefab", Vell.GameObject)
  hero.grid = scenery.grid
  hero.look = object:GetComponent(ActorRender)
  hero.look:SetMaterialQuality(ActorRender.MATERIAL_QUALITY_HIGH)
  hero.skin = object:GetComponent(ChangeSkin)
  hero.ghost = object:GetComponent(CharacterGhost)
  hero.ghost.Root = hero.GhostRoot()
  hero.ghost:SetSpeedFactor(GhostFading)
  hero.costumeTemplates = {}
  for _, costume in ipairs(hero.Costumes) do
    hero.costumeTemplates[costume.file] = Load("actors", costume.file, Vell.GameObject)
  end

  hero.mover:SetMoveCallback(Arrived)
  hero.mover:SetStateChangeCallBack(function(state) hero.jumpState = state end)
  hero.mover:SetPosition(object.Transform.Position)

  local clicks = ClickManager.Instance
  if Qelua.IsNull(clicks) then clicks = Vell.Camera.Main.GameObject:AddComponent(ClickManager) end
  clicks:ListenClickGround(function(hit)
    if hero.mover.IsOnGround then hero.Follow(hero.Route(hero.object.Transform.Position, hit.Point)) end
  end)
  UpdateBeat:Add(Update)
  Sample.hero = hero
end

return hero
