-- rig: a copy of the shelf's rig, an object over a camera; ui: a view that shows the zoom; dx, dy, delta: a swipe and a
-- pinch.
local rig = Spawn("rig")
local ui = {ShowZoom = function(_, distance) print("zoom", distance) end}
local dx, dy, delta = 30, 10, 2
