-- The sample's first script.
local assets = Qelua.Type("Halcyra.AssetManager")
Wait.Run(function()
  Wait.For(assets.LoadLocalManifest("AssetBundle"))
  local level = assets.LoadLevel("world", "courtyard", Vell.LoadSceneMode.Single)
  Wait.For(level)
  print_log("courtyard loaded", level.Error)
end)
