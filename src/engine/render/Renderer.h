#pragma once

#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Vector4.h"
#include "engine/graphics/PropertyBlock.h"
#include "engine/object/Behaviour.h"

namespace Vell {

class DrawList;
class Material;
class Mesh;
struct DrawItem;

/// Shows its object to the cameras. A new kind gives its `WorldBounds` and its `AddDraws`.
class Renderer : public Behaviour {
 public:
  static void Describe(TypeBuilder<Renderer>& type);

  /// The first material, which other renderers may wear too; none when there is no slot.
  Ref<Material> SharedMaterial() const;
  void SetSharedMaterial(const Ref<Material>& material);
  /// One for each sub-mesh; an empty slot draws nothing.
  const std::vector<Ref<Material>>& SharedMaterials() const { return materials; }
  void SetSharedMaterials(const std::vector<Ref<Material>>& values) { materials = values; }

  /// The first material, after replacing it with a copy named "... (Instance)" unless this renderer made it.
  /// Any material may be put back through `SetSharedMaterial`. A copy goes with the unused assets.
  Ref<Material> OwnMaterial();
  /// The same for every slot.
  std::vector<Ref<Material>> OwnMaterials();

  /// Values that outrank those of all its materials. Setting copies the block; an empty one takes the values away.
  const PropertyBlock& Properties() const { return properties; }
  /// Copies the block in as the renderer's own values; nil or an empty block takes them away.
  void SetProperties(const PropertyBlock& block) { properties = block; }
  PropertyBlock& EditProperties() { return properties; }

  /// Lower orders draw first. Canvases share the scale.
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int value) { sortingOrder = value; }

  /// The index into `RenderSettings::lightmaps`, or -1.
  int LightmapIndex() const { return lightmapIndex; }
  void SetLightmapIndex(int value) { lightmapIndex = value; }
  /// Takes the second texture coordinates into the lightmap: scale in xy, offset in zw.
  Vector4 LightmapScaleOffset() const { return lightmapScaleOffset; }
  void SetLightmapScaleOffset(const Vector4& value) { lightmapScaleOffset = value; }

  /// Whether it counts as a shadow caster for the game's own shadows; the engine draws no shadow maps.
  bool CastShadows() const { return castShadows; }
  void SetCastShadows(bool value) { castShadows = value; }
  bool ReceiveShadows() const { return receiveShadows; }
  void SetReceiveShadows(bool value) { receiveShadows = value; }

  /// The box around what it draws, in the world.
  virtual Bounds WorldBounds() const = 0;

  /// Whether any camera saw it in the last frame that was drawn, or has seen it since.
  bool IsVisible() const { return visible; }

  /// An override calls these too.
  void OnEnable() override;
  void OnDisable() override;

 protected:
  Renderer() = default;

  /// Adds its draws for a camera that sees it, after that camera's callbacks. It may not render a camera.
  virtual void AddDraws(DrawList& list) = 0;

  /// The box that cameras test.
  virtual Bounds CullingBounds() const { return WorldBounds(); }

  /// An item with this renderer's layer, order, bounds, properties and lightmap, but no mesh, material or matrix.
  DrawItem NewItem() const;

  /// Adds the item once for each material, with that slot's sub-mesh; surplus materials draw the last one again.
  void AddForEachMaterial(DrawList& list, DrawItem& item, Mesh& mesh) const;

 private:
  friend class Culling;
  friend class LodGroup;
  friend class RenderScene;

  void MakeOwn(Ref<Material>& slot);
  void SetVisible(bool value);

  std::vector<Ref<Material>>
      materials;                 ///< One for each part of the mesh; any beyond the parts draw the last part again.
  std::vector<int32_t> copyIds;  ///< The materials that this renderer made.
  PropertyBlock properties;
  Vector4 lightmapScaleOffset{1, 1, 0, 0};  ///< Where its light lies in the light map: the scale, then the offset.
  int lightmapIndex = -1;                   ///< The scene's light map that lights it; -1 for none.
  int sortingOrder = 0;                     ///< Its place among renderers and canvases of the same queue; lower first.
  int sceneSlot = -1;                       ///< Its place among the enabled renderers.
  uint64_t hiddenInCulling = 0;             ///< The culling in which its level of detail was last passed over.
  bool castShadows = true;                  ///< Whether it is drawn into the game's shadow pictures.
  bool receiveShadows = true;               ///< Whether shadows fall on it.
  bool visible = false;
  bool seenThisFrame = false;
};

}  // namespace Vell
