-- coat, boots: the skinned renderers of two loose parts (copies of monk.glb) in a textured material; skeletonRoot: the
-- luacheck: read globals hero (the figure of the given actor, which runs first)
-- hero's hips.
local function Part(name)
  local part = Spawn("monk.glb")
  part.name = name
  local renderer = part:GetComponentInChildren(Vell.SkinnedMeshRenderer)
  renderer.SharedMaterial = Shelf("part.material", Vell.Material)
  return renderer
end
local coat, boots = Part("Coat"), Part("Boots")
local skeletonRoot = hero.Transform:FindByName("Hips")
