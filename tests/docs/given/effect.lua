-- instance: a copy of the shelf's effect (an EffectControl over sparks, 0.3 s in all); place: where it goes;
-- FreeToPool: what frees it, saying so.
local instance = Spawn("effect")
local place = Vell.Vector3.New(1, 0, 2)
local function FreeToPool(object)
  print_log("freed " .. object.name)
  Vell.Object.Destroy(object)
end
