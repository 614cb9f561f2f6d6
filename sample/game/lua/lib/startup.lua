-- The sample's first script: it starts the game's one flow, from the loading screen to the courtyard.
local flow = require "game.flow"
local sound = require "game.sound"

-- What the game shows now, for the tour and for anyone who looks from the console: "loading", "login", "entering",
-- "courtyard", or "failed".
Sample = { stage = "loading", sounds = sound.played }

-- The controls' click sounds come here, with the sound's bundle and asset.
function PlayAudio(bundle, asset)
  sound.Play(bundle, asset)
end

Wait.Run(function()
  local ok, failure = xpcall(flow.Run, debug.traceback)
  if ok then return end
  Sample.stage, Sample.failure = "failed", failure
  print_error(failure)
end)
