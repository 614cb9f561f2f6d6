-- The binding layer's start-up file. It runs before the game's own.
local Beat = require "qelua.beat"

UpdateBeat = Beat.New()
LateUpdateBeat = Beat.New()
FixedUpdateBeat = Beat.New()
