-- The skill button and the hero's portrait (ui/skill.prefab), drawn by the UI camera (lua/game/uicamera.lua) over
-- the scene. Its canvas sorts the button's sparks (a UIEffect) between the ring and the sword, and the portrait's
-- model (a UI3DModel) inside its round frame.
local View = require "game.view"
local uicamera = require "game.uicamera"

local assets = Qelua.Type("Halcyra.AssetManager")
local skill = {}

local function Load(bundle, name, class)
  local load = assets.LoadObject(bundle, name, class or Vell.GameObject)
  Wait.For(load)
  return assert(load:GetObject(), load.Error)
end

--- A copy of the hero's model, turned to the viewer and standing in the portrait so that his head and shoulders show.
--- Its materials become the UI's model shader with the same pictures, so that the portrait's round mask cuts it.
local function Portrait(panel)
  local node = panel:Find("Model", UI3DModel)
  local model = Vell.Object.Instantiate(Load("actors", "hero.glb"), node.Transform)
  model.Transform.LocalPosition = Vell.Vector3.New(0, -96, -40)
  model.Transform.LocalEulerAngles = Vell.Vector3.New(0, 160, 0)
  model.Transform.LocalScale = Vell.Vector3.New(92, 92, 92)
  local shader = Vell.Shader.Find("UI/Model")
  for _, renderer in ipairs(model:GetComponentsInChildren(Vell.Renderer, true)) do
    local worn = {}
    for index, authored in ipairs(renderer.SharedMaterials) do
      local material = Vell.Material.New(shader)
      material.MainTexture, material.MainColor = authored.MainTexture, authored.MainColor
      worn[index] = material
    end
    renderer.SharedMaterials = worn
  end
  local animator = model:AddComponent(Vell.Animator)
  animator.Controller = Load("actors", "hero.asset", Vell.AnimatorController)
  node:OnAddGameobject(model)
  return model
end

--- Brings the button and the portrait in; `strike` runs at each press of the button.
function skill.Enter(strike)
  local panel = View.Of(uicamera.Spawn(Load("ui", "skill.prefab")))
  panel:Listen("Strike", strike)
  skill.panel = panel
  skill.portrait = Portrait(panel)
  Sample.skill = skill
  return skill
end

return skill
