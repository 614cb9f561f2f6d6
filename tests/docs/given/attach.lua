-- attach: the hero's AttachSkin; sword: a copy of the shelf's sword, a skinned model; hand: the hero's hand bone.
-- luacheck: read globals hero (the figure of the given actor, which runs first)
local attach = hero:GetComponent(AttachSkin)
local sword = Spawn("sword")
local hand = hero.Transform:FindByName("Hand")
