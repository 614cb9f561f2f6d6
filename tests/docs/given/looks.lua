-- noiseTexture: a grey noise picture of the shelf, for the dissolve.
local noiseTexture = Shelf("noise.png", Vell.Texture2D)
