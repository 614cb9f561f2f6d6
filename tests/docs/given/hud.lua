-- hud: a copy of the shelf's HUD, a canvas whose UINameTable names a "Stick" (a UIJoystick) and a "Guide" (a GuideMask
-- on an image).
local hud = Spawn("hud")
