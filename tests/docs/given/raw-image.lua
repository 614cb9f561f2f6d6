-- rawImage: the RawImage of a copy of the shelf's map, a canvas. The game has installed its manifest.
if not AssetManager.HasManifest then Wait.For(AssetManager.LoadLocalManifest("AssetBundle")) end
local rawImage = Spawn("map"):GetComponentInChildren(Vell.UI.RawImage)
