-- The one camera that draws the sample's camera canvases: the chat box, the skill button and the gallery. A canvas
-- drawn by a camera can sort renderers among its graphics (the sparks of a UIEffect, the model of a UI3DModel) and
-- tells where a click falls inside a text (the chat's links). The camera sees only the UI's layers of game.json, and
-- the main camera no longer does.
local uicamera = {}

--- The layers that belong to the UI camera alone: the UI, and the effects and models inside it.
local function UILayers()
  local mask = 0
  for _, name in ipairs({"UI", "UIEffect1", "UI3D", "UI3DEffect"}) do
    mask = bit.bor(mask, bit.lshift(1, Vell.Layers.NameToLayer(name)))
  end
  return mask
end

--- The camera, made at the first call. It stands far below the courtyard, so that models inside the UI meet none of
--- the scene's figures, and it is orthographic, so that such a model stands where its node is, wherever that is on
--- the screen. It draws after the main camera and keeps its picture.
function uicamera.Get()
  if uicamera.camera and not Qelua.IsNull(uicamera.camera) then return uicamera.camera end
  local object = Vell.GameObject.New("UICamera")
  object.Transform.Position = Vell.Vector3.New(0, -1000, 0)
  local camera = object:AddComponent(Vell.Camera)
  camera.ClearMode = Vell.ClearMode.Depth
  camera.Depth = 10
  camera.CullingMask = UILayers()
  camera.Orthographic = true
  camera.NearClip, camera.FarClip = 0.3, 100
  local main = Vell.Camera.Main
  main.CullingMask = bit.band(main.CullingMask, bit.bnot(UILayers()))
  uicamera.camera = camera
  return camera
end

--- A copy of a UI template whose camera canvases the UI camera draws. The canvases get their camera before anything
--- below them wakes, since models and effects look for it then: the copy is made under an inactive holder and only
--- then set free.
function uicamera.Spawn(template)
  local camera = uicamera.Get()
  local holder = Vell.GameObject.New("Holder")
  holder:SetActive(false)
  local object = Vell.Object.Instantiate(template, holder.Transform)
  -- Nested canvases draw with their root, and an overlay canvas has no use for a camera.
  for _, canvas in ipairs(object:GetComponentsInChildren(Vell.UI.Canvas, true)) do
    if canvas.IsRootCanvas then canvas.WorldCamera = camera end
  end
  object.Transform:SetParent(nil, false)
  Vell.Object.Destroy(holder)
  return object
end

return uicamera
