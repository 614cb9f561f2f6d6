-- The opening cutscene (actors/opening.prefab): on entering the courtyard the camera sweeps over the court to the
-- hero, who draws his sword as it arrives, and the screen fades through black into the game. Any key, click or touch
-- skips it, from its very first frame.
local assets = Qelua.Type("Halcyra.AssetManager")
local opening = {}

--- Plays the opening with the camera rig (a CameraFollow, which holds still meanwhile) and the hero cast in it, and
--- returns once it has ended or been skipped. Either may be nil, or be destroyed while it plays: it then goes on
--- without them. Afterwards `opening.ended` is true, and `opening.skippedAt` says when it was skipped, if it was.
function opening.Play(rig, hero)
  local load = assets.LoadObject("actors", "opening.prefab", Vell.GameObject)
  Wait.For(load)
  local template = load:GetObject()
  if not template then return print_warning("The opening is missing:", load.Error) end

  local scene = Vell.Object.Instantiate(template)
  local cutscene = scene:GetComponent(CGController)
  local follow = rig and rig:GetComponent(CameraFollow)
  if follow then follow.StopCameraUpdate = true end
  if rig then cutscene:AddActor(rig, "camera") end
  if hero then cutscene:AddActor(hero.Transform:Find("Body").GameObject, "hero") end

  opening.cutscene, opening.ended, opening.skippedAt = cutscene, false, nil
  cutscene:SetPlayEndCallback(function() opening.ended = true end)
  cutscene:Play()
  -- The watch starts in the frame that the cutscene starts in, so a press in that frame already skips it.
  while not opening.ended and not Qelua.IsNull(cutscene) do
    local player = cutscene:GetPlayableDirector()
    if Qelua.IsNull(player) or not player.IsPlaying then break end
    if Vell.Input.WasAnythingPressed then
      opening.skippedAt = player.Time
      cutscene:Skip()
      break
    end
    Wait.Frame()
  end
  -- A player stopped from elsewhere never reaches the end step: the cast is given back all the same.
  if not opening.ended and not Qelua.IsNull(cutscene) then cutscene:Stop() end

  opening.ended, opening.cutscene = true, nil
  if follow and not Qelua.IsNull(follow) then follow.StopCameraUpdate = false end
  if not Qelua.IsNull(scene) then Vell.Object.Destroy(scene) end
end

return opening
