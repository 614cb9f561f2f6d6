-- The game's sounds: clips of any bundle, loaded once and played on one source that lasts the whole game. The
-- client's controls play their click sounds through the global PlayAudio, which startup.lua points here.
local assets = Qelua.Type("Halcyra.AssetManager")
local sound = { played = {} }

local clips = {}   -- by "bundle:asset"; false while loading, or when the clip is missing
local source

-- The source outlives the game too: after a restart the game takes up the one that the game before it made.
local function Source()
  if Qelua.IsNull(source) then
    local object = Vell.GameObject.Find("/Sound")
    if object then
      source = object:GetComponent(Vell.AudioSource)
    else
      object = Vell.GameObject.New("Sound")
      Vell.Object.DontDestroyOnLoad(object)
      source = object:AddComponent(Vell.AudioSource)
      source.PlayOnEnable = false
    end
  end
  return source
end

--- Plays the clip, loading it first the first time. Every request is noted in `sound.played`, for the tour.
function sound.Play(bundle, asset)
  local key = bundle .. ":" .. asset
  sound.played[#sound.played + 1] = key
  local clip = clips[key]
  if clip then
    local player = Source()
    player.Clip = clip
    player:Play()
  elseif clip == nil then
    clips[key] = false
    Wait.Run(function()
      local load = assets.LoadObject(bundle, asset, Vell.AudioClip)
      Wait.For(load)
      local loaded = load:GetObject()
      if not loaded then return print_warning("The sound " .. key .. " is missing:", load.Error) end
      clips[key] = loaded
      local player = Source()
      player.Clip = loaded
      player:Play()
    end)
  end
end

return sound
