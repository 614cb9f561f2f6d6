-- The tour's walk with the hero: keys, a tapped point of the ground reached along a found route, footprints and his
-- blob shadow, the light-body leap onto the pavilion's roof and down, and a ride on the cloud. tour.lua runs it with
-- its own helpers.
return function(Shoot, Await)
  local Input = Vell.SimulatedInput
  local control = Sample.courtyard.TakeHero()
  local transform = control.object.Transform
  Wait.Seconds(0.3)

  local function Near(point, reach)
    local at = transform.Position
    return (at.x - point.x) ^ 2 + (at.z - point.z) ^ 2 < reach * reach
  end
  --- Holds a key for so many seconds.
  local function Hold(key, seconds)
    Input.KeyDown(key)
    Wait.Seconds(seconds)
    Input.KeyUp(key)
    Wait.Frame()
  end
  local function Tap(point)
    local screen = Vell.Camera.Main:WorldToScreenPoint(point)
    Input.Tap(Vell.Vector2.New(screen.x, screen.y))
    while Vell.Input.HasPendingEvents do Wait.Frame() end
    Wait.Frame()
  end

  -- W runs him forward, away from the camera, leaving footprints.
  local start = transform.Position
  Hold(Vell.KeyCode.W, 1.4)
  Hold(Vell.KeyCode.D, 0.6)
  assert(transform.Position.z > start.z + 3, "W did not run the hero forward")
  assert((control.steps or 0) >= 5, "the run left " .. tostring(control.steps) .. " footprints")
  Wait.Seconds(0.3)
  Shoot("hero-keys")

  -- The HUD's stick: a finger on it, leaning up, runs him along the camera's view; letting go stops him.
  local stick = Sample.courtyard.stick
  local corners = stick:GetComponent(Vell.UI.RectTransform):WorldCorners()
  local centre = Vell.Vector2.New((corners[1].x + corners[3].x) / 2, (corners[1].y + corners[3].y) / 2)
  local camera = Vell.Camera.Main.Transform
  local before = transform.Position
  Input.TouchDown(0, centre)
  Wait.Frame()
  Input.TouchMove(0, Vell.Vector2.New(centre.x + 10, centre.y + 90))
  Wait.Seconds(1)
  assert(stick.IsTouched and stick.Offset.y > 50, "the stick did not follow the finger")
  Shoot("hud")
  Input.TouchUp(0, Vell.Vector2.New(centre.x + 10, centre.y + 90))
  Wait.Seconds(0.3)
  local moved = transform.Position - before
  local ahead = moved.x * camera.Forward.x + moved.z * camera.Forward.z
  assert(ahead > 2, "the stick ran the hero " .. ahead .. " units along the view")
  assert(not stick.IsTouched and control.lean == nil, "the stick was not let go")

  -- A tap on the ground beyond the pool sends him there round its edge.
  local goal = Vell.Vector3.New(8, 0, 13.5)
  Tap(goal)
  assert(control.route and #control.route > 1, "the tap found no route round the pool")
  Await("the hero at the tapped point", function() return control.route == nil end, 10)
  assert(Near(goal, 0.5), "the hero stopped short of the tapped point")
  Shoot("hero-tapped")

  -- Before the pavilion, the leap onto its roof.
  local below = Vell.Vector3.New(0, 0, 8.6)
  Tap(below)
  Await("the hero before the pavilion", function() return control.route == nil and Near(below, 0.5) end, 10)
  control.Leap(Vell.Vector3.New(0, 5, 13.2))
  Await("the leap to begin", function() return not control.mover.IsOnGround end, 2)
  Wait.Seconds(0.35)
  Shoot("hero-leap")
  Await("the landing on the roof", function() return control.mover.IsOnGround end, 6)
  assert(transform.Position.y > 3.5, "the leap landed at a height of " .. transform.Position.y)
  Wait.Seconds(0.4)
  Shoot("hero-roof")

  -- Down again, and on the cloud.
  control.Leap(Vell.Vector3.New(0, 0, 7))
  Await("the leap down", function() return not control.mover.IsOnGround end, 2)
  Await("the landing below", function() return control.mover.IsOnGround end, 6)
  assert(transform.Position.y < 0.5, "the leap down ended at a height of " .. transform.Position.y)
  control.Ride(true)
  Hold(Vell.KeyCode.S, 0.8)
  assert(control.attachment:HasMount(), "the hero is not riding")
  Wait.Seconds(0.5)
  Shoot("hero-ride")
  control.Ride(false)

  -- The sword: space strikes at the nearest wisp. The stroke's event shows the sparks and the swing, halts time and
  -- tints the scene, and sends the bolt, whose hit comes back here; the wisp blinks and goes.
  local wisps = Sample.monsters.wisps
  local time = Vell.Time
  local probe = Vell.Texture2D.New(1, 1)
  --- The colour that the drawn frame shows at a point of the world.
  local function ColourAt(point)
    Wait.EndOfFrame()
    local screen = Vell.Camera.Main:WorldToScreenPoint(point)
    probe:ReadPixels(Vell.Rect.New(math.floor(screen.x), math.floor(screen.y), 1, 1), 0, 0)
    return probe:GetPixel(0, 0)
  end
  --- The bolts in flight, by where they are.
  local function Bolts()
    local places = {}
    for _, bolt in ipairs(Vell.Object.FindObjectsOfType(ProjectileSingle)) do
      if bolt.GameObject.ActiveInHierarchy then places[#places + 1] = bolt.Transform.Position end
    end
    return places
  end
  local function Strike(wisp, label)
    local at = wisp.object.Transform.Position
    Tap(Vell.Vector3.New(at.x + (at.x < 0 and 2.4 or -2.4), 0, at.z - 1))
    Await("the hero before the wisp", function() return control.route == nil end, 10)
    local hits = control.hits or 0
    local ground = transform.Position + Vell.Vector3.New(1.2, 0, -2.5)
    local untinted = ColourAt(ground)
    assert(control.Attack(wisp), "the hero would not strike")
    Await("the stroke's halt", function() return time.TimeScale < 1 end, 3)
    -- The stroke tints the ground towards its warm colour (hero.prefab): blue falls further than red.
    Await("the tint on the ground", function()
      local now = ColourAt(ground)
      return now.b < untinted.b * 0.9 and now.b / math.max(now.r, 0.01) < untinted.b / math.max(untinted.r, 0.01)
    end, 2)
    Shoot(label)
    -- The bolt flies from the blade to the wisp: it is seen in two places before its hit comes back.
    local flight = {}
    Await("the bolt's hit", function()
      for _, place in ipairs(Bolts()) do flight[#flight + 1] = place end
      return (control.hits or 0) > hits
    end, 3)
    assert(#flight >= 2 and (flight[#flight] - flight[1]).Magnitude > 0.5,
           "the bolt did not fly: seen " .. #flight .. " times")
    assert(wisp.going, "the hit did not reach the wisp")
  end
  Strike(wisps[1], "hero-strike")
  Await("the time scale back to 1", function() return time.TimeScale == 1 end, 2)
  Await("the first wisp to fade away", function() return wisps[1].gone end, 4)
  Strike(wisps[2], "hero-strike-again")
  Wait.Seconds(0.9)
  Shoot("wisp-dissolving")
  Await("the second wisp to dissolve", function() return wisps[2].gone end, 4)
  assert(time.TimeScale == 1, "the halt left the time scale at " .. time.TimeScale)
end
