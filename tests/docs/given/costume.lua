-- robeTemplate: a part template of the shelf (an ActorRender over monk.glb); texture, material: a picture and a
-- material of the shelf.
local robeTemplate = Shelf("robe")
local texture = Shelf("noise.png", Vell.Texture2D)
local material = Shelf("part.material", Vell.Material)
