-- cutscene: a copy of the shelf's cutscene, whose sequence of half a second plays hero.glb on the track "hero" and
-- has a track "camera"; its one option button is "Choice".
local cutscene = Spawn("cutscene")
