-- What the sample's scripted runs share: the tour and the soak watch the game's log for errors, wait for its stages
-- and click its UI with injected input. A run loads it beside itself:
--   local drive = Load("drive.lua")("tour", 20)
-- and gets `NoErrors()`, `Await(what, condition, seconds)`, `Centre(object)` and `Click(object)`.
return function(run, defaultSeconds)
  local drive = {}

  -- Any unexpected error line of the game fails the run: each wait checks for one, and so should the end. The
  -- scenery's optimiser reports as errors the meshes that it leaves out of instancing, which the courtyard has on
  -- purpose.
  local Expected = { "notGInstancing shader name" }
  local errors = {}
  Vell.Application.LogReceived:AddListener(function(text, _, kind)
    if kind ~= Vell.LogKind.Error and kind ~= Vell.LogKind.Exception and kind ~= Vell.LogKind.Assert then return end
    for _, pattern in ipairs(Expected) do
      if text:find(pattern, 1, true) then return end
    end
    errors[#errors + 1] = text
  end)

  function drive.NoErrors()
    assert(#errors == 0, "the game logged an error: " .. tostring(errors[1]))
  end

  --- Waits until `condition()` holds, for at most that many seconds of game time.
  function drive.Await(what, condition, seconds)
    local deadline = Vell.Time.GameTime + (seconds or defaultSeconds)
    while not condition() do
      drive.NoErrors()
      assert(Sample.stage ~= "failed", Sample.failure)
      assert(Vell.Time.GameTime < deadline, "the " .. run .. " gave up waiting for " .. what)
      Wait.Frame()
    end
  end

  --- Where an object of the UI lies on the screen: the centre of its rectangle.
  function drive.Centre(object)
    local corners = object:GetComponent(Vell.UI.RectTransform):WorldCorners()
    return Vell.Vector2.New((corners[1].x + corners[3].x) / 2, (corners[1].y + corners[3].y) / 2)
  end

  function drive.Click(object)
    Vell.SimulatedInput.Click(drive.Centre(object))
    Wait.Frame()
    Wait.Frame()
  end

  return drive
end
