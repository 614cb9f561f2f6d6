-- The tour's stop for the hero's looks: a dash that leaves fading after-images, and a change of costume from the bag's
-- wardrobe button, which dyes the robe, and back. tour.lua runs it with its own helpers, once the hero is under the
-- player's hand.
return function(Shoot, Await, Click)
  local Input = Vell.SimulatedInput
  local control = Sample.hero
  local transform = control.object.Transform
  local body = transform:Find("Body/Body").GameObject:GetComponent(Vell.SkinnedMeshRenderer)

  local function Walk(point)
    control.Follow(control.Route(transform.Position, point))
    Await("the hero at the dash's start", function() return control.route == nil end, 10)
  end

  -- In the middle of the round paving, turned half away from the camera, Shift dashes him on towards the pool.
  Walk(Vell.Vector3.New(-2.5, 0, -2.5))
  Walk(Vell.Vector3.New(-1.5, 0, -1.5))
  Wait.Seconds(0.3)
  local start = transform.Position
  local dashes = control.dashes or 0
  Input.KeyDown(Vell.KeyCode.LeftShift)
  Wait.Frame()
  Input.KeyUp(Vell.KeyCode.LeftShift)
  Await("the dash", function() return (control.dashes or 0) > dashes end, 2)
  -- The trail counts real time, so off screen, and the more so on a busy machine, it shows fewer after-images than in a
  -- window: the picture waits for two at once, but one is enough to pass.
  local ghosts = control.ghost.Root
  local function Shown()
    local shown = 0
    for index = 0, ghosts.ChildCount - 1 do
      if ghosts:GetChild(index).GameObject.ActiveSelf then shown = shown + 1 end
    end
    return shown
  end
  local most, shot = 0, false
  while control.dashing do
    local shown = Shown()
    most = math.max(most, shown)
    if shown >= 2 and not shot then
      Shoot("hero-dash")
      shot = true
    else
      Wait.Frame()
    end
  end
  assert(most >= 1, "the dash left no after-image")
  if not shot then Shoot("hero-dash") end
  Await("the dash to end", function() return not control.dashing end, 2)
  local dx, dz = transform.Position.x - start.x, transform.Position.z - start.z
  assert(dx * dx + dz * dz > 9, "the dash went only " .. math.sqrt(dx * dx + dz * dz))
  Wait.Seconds(0.6)

  -- The bag's wardrobe puts on the festive robe, bound to his own bones; a second press puts the plain one back.
  local plain, firstBone = body.SharedMesh, body.Bones[1]
  Click(Sample.courtyard.hud:Find("Bag"))
  Await("the bag", function() return Sample.bag end)
  local bag = Sample.bag
  Click(bag:Find("Costume"))
  assert(control.costumeName == "costume_festive.prefab", "the wardrobe gave " .. tostring(control.costumeName))
  assert(body.SharedMesh ~= plain, "the festive robe did not replace the plain one")
  assert(body.Bones[1] == firstBone, "the robe is not bound to the hero's own skeleton")
  assert(tostring(bag:Get("chosen")):find("Festive robe"), "the bag says " .. tostring(bag:Get("chosen")))
  Wait.Seconds(0.3)
  Shoot("bag-costume")
  Click(bag:Find("Close"))
  Await("the bag to close", function() return Sample.bag == nil end, 2)
  Wait.Seconds(0.4)
  Shoot("hero-costume")

  -- The festive robe went on dyed: the hero's chest shows other colours once the dye is taken off, and the same again
  -- once it is put back.
  assert(control.dye, "the festive robe was put on without a dye")
  local probe = Vell.Texture2D.New(1, 1)
  local function Chest()
    Wait.EndOfFrame()
    local place = transform.Position
    local point = Vell.Camera.Main:WorldToScreenPoint(Vell.Vector3.New(place.x, place.y + 1.15, place.z))
    probe:ReadPixels(Vell.Rect.New(math.floor(point.x), math.floor(point.y), 1, 1), 0, 0)
    return probe:GetPixel(0, 0)
  end
  local function Apart(a, b) return math.abs(a.r - b.r) + math.abs(a.g - b.g) + math.abs(a.b - b.b) end
  local dyed = Chest()
  control.skin:ChangePartColor(ChangeSkin.SkinType.Body, "FFFFFF00", "FFFFFF00")
  local undyed = Chest()
  control.skin:ChangePartColor(ChangeSkin.SkinType.Body, control.dye, "FFFFFF00")
  local again = Chest()
  assert(Apart(dyed, undyed) > 0.15, string.format("the dye left the robe's pixels as they were (%s, %s)",
                                                   tostring(dyed), tostring(undyed)))
  assert(Apart(dyed, again) < 0.05, "the dye put back gave other pixels")

  Click(Sample.courtyard.hud:Find("Bag"))
  Await("the bag again", function() return Sample.bag end)
  Click(Sample.bag:Find("Costume"))
  assert(control.costumeName == "costume_plain.prefab", "the second press gave " .. tostring(control.costumeName))
  Click(Sample.bag:Find("Close"))
  Await("the bag to close again", function() return Sample.bag == nil end, 2)
end
