-- ghostMaterial: a material of the shelf on Halcyra/Ghost; effectsRoot: an empty object's transform.
local ghostMaterial = Shelf("ghost.material", Vell.Material)
local effectsRoot = Vell.GameObject.New("Effects").Transform
