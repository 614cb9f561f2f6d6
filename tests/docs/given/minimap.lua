-- A copy of the shelf's minimap camera, looking down on the origin; icon: a RawImage on a canvas.
local icon = Spawn("minimap"):GetComponentInChildren(Vell.UI.RawImage)
