-- Name plates over the figures of the court. Each is a copy of the HUD's inactive "Plate": its UIFollowTarget keeps
-- it over a point above the figure's head, and its UIFollowDistance shrinks it as the camera draws away (and hides it
-- behind the camera). A plate goes when its figure does.
local plates = {list = {}}

--- Once a frame, the plates whose figure has gone go too.
local function Sweep()
  for index = #plates.list, 1, -1 do
    local entry = plates.list[index]
    if Qelua.IsNull(entry.anchor) then
      if not Qelua.IsNull(entry.plate) then Vell.Object.Destroy(entry.plate) end
      table.remove(plates.list, index)
    end
  end
end

--- Puts a plate with that name `height` units above the figure's feet.
function plates.Attach(hud, figure, name, height)
  -- The point the plate follows rides with the figure.
  local anchor = Vell.GameObject.New("PlateAnchor")
  anchor.Transform:SetParent(figure.Transform, false)
  anchor.Transform.LocalPosition = Vell.Vector3.New(0, height, 0)

  local template = hud:Find("Plate")
  local plate = Vell.Object.Instantiate(template, template.Transform.Parent)
  plate.Transform:Find("Name").GameObject:GetComponent(Vell.UI.Text).Text = name
  local follow = plate:GetComponent(UIFollowTarget)
  follow.Target = anchor.Transform
  follow.Canvas = hud.object:GetComponent(Vell.UI.Canvas)
  plate:SetActive(true)
  plate:GetComponent(UIFollowDistance).TargetTransform = anchor.Transform
  if #plates.list == 0 then UpdateBeat:Add(Sweep) end
  plates.list[#plates.list + 1] = {plate = plate, anchor = anchor}
  return plate
end


return plates
