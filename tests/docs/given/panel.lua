-- panel: a copy of the shelf's panel, a canvas whose UIVariableTable has "locked" (Boolean, shown by the activity of
-- "Lock") and "icon" (Asset, the sprite of "Icon"), whose UIEventTable has "Login" and "Remember", and whose
-- UINameTable names its button "LoginButton". The game has installed its manifest.
if not AssetManager.HasManifest then Wait.For(AssetManager.LoadLocalManifest("AssetBundle")) end
local panel = Spawn("panel")
