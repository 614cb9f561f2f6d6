-- panel: a copy of the shelf's chat panel, a canvas over one emoji text; message: a line of markup; OpenPlayer: what a
-- click on its button does.
local panel = Spawn("chat")
local message = "<button><1>[smile] Lin</button> waves [laugh]"
local function OpenPlayer(x, y) print("open", x, y) end
