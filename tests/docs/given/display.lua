-- display: the UI3DDisplay of a copy of the shelf's preview, a RawImage on a canvas over its own camera.
local display = Spawn("preview"):GetComponentInChildren(UI3DDisplay)
