-- The skill button and the hero's portrait (ui/skill.prefab), drawn by a camera of their own over the scene: the
-- UI camera, which sees only the UI's layers, as the main camera no longer does. Its canvas sorts the button's sparks
-- (a UIEffect) between the ring and the sword, and the portrait's model (a UI3DModel) inside its round frame.
local View = require "game.view"

local assets = Qelua.Type("Halcyra.AssetManager")
local skill = {}

local function Load(bundle, name, class)
  local load = assets.LoadObject(bundle, name, class or Vell.GameObject)
  Wait.For(load)
  return assert(load:GetObject(), load.Error)
end

--- The layers that belong to the UI camera alone: the UI, and the effects and models inside it (game.json).
local function UILayers()
  local mask = 0
  for _, name in ipairs({"UI", "UIEffect1", "UI3D", "UI3DEffect"}) do
    mask = bit.bor(mask, bit.lshift(1, Vell.Layers.NameToLayer(name)))
  end
  return mask
end

local function UICamera()
  local camera = Vell.GameObject.New("UICamera"):AddComponent(Vell.Camera)
  camera.ClearMode = Vell.ClearMode.Depth
  camera.Depth = 10
  camera.CullingMask = UILayers()
  camera.Orthographic = true  -- so that models in the UI stand where their node is, wherever that is on the screen
  local main = Vell.Camera.Main
  main.CullingMask = bit.band(main.CullingMask, bit.bnot(UILayers()))
  return camera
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
  -- The canvas gets its camera before anything below it wakes, since the models and effects look for it then: the
  -- copy is made under an inactive holder and only then set free.
  local holder = Vell.GameObject.New("Holder")
  holder:SetActive(false)
  local object = Vell.Object.Instantiate(Load("ui", "skill.prefab"), holder.Transform)
  object:GetComponent(Vell.UI.Canvas).WorldCamera = UICamera()
  object.Transform:SetParent(nil, false)
  Vell.Object.Destroy(holder)
  local panel = View.Of(object)
  panel:Listen("Strike", strike)
  skill.panel = panel
  skill.portrait = Portrait(panel)
  Sample.skill = skill
  return skill
end

return skill
