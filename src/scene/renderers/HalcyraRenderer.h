#pragma once

#include <memory>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"
#include "scene/renderers/RendererMaterialCache.h"

namespace Vell {
class PropertyBlock;
class Renderer;
}  // namespace Vell

namespace Halcyra {

class RenderEffect;
class RenderEffectManager;

/// Owns the materials of the renderer on its object. Before each camera draws it, the renderer gets either the source
/// materials or shared variants of them with this wrapper's queue and keywords. Without `Materials` it does nothing.
class HalcyraRenderer final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<HalcyraRenderer>& type);

  using MaterialList = std::vector<Vell::Ref<Vell::Material>>;

  /// Has a manager take part in every wrapper's choice of materials, after those already registered.
  static Vell::Listener RegisterEffectManager(RenderEffectManager& manager);
  static void UnregisterEffectManager(Vell::Listener entry) { entry.Remove(); }

  /// The source materials, one for each slot; the list is shared with whoever set it. Changes show at the next render.
  const std::shared_ptr<MaterialList>& Materials() const { return materials; }
  void SetMaterials(const std::shared_ptr<MaterialList>& value) { materials = value; }
  /// The variants that the renderer was last given.
  const MaterialList& AppliedMaterials() const { return appliedMaterials; }

  /// -1 keeps each material's own queue.
  int RenderQueue() const { return renderQueue; }
  void SetRenderQueue(int value) { renderQueue = value; }
  /// Whether effect managers may remember which static effects reach it.
  bool IsStatic() const { return isStatic; }
  void SetIsStatic(bool value) { isStatic = value; }

  /// By index; `ShaderKeywordExtensions` has the known ones.
  void SetKeyword(int keyword) { keywords.SetKeyword(keyword); }
  void UnsetKeyword(int keyword) { keywords.UnsetKeyword(keyword); }

  /// The values that the renderer gets at every render; made when first asked for.
  const std::shared_ptr<Vell::PropertyBlock>& PropertyBlock();
  /// Stops applying the block. The renderer keeps the values that it last got.
  void ClearPropertyBlock() { propertyBlock.reset(); }

  /// Boxes in the world, or null. A `CullingCamera` that sees none of them leaves the renderer out.
  const std::shared_ptr<std::vector<Vell::Bounds>>& CustomBounds() const { return customBounds; }
  /// Culls the renderer by these boxes from now on; the list stays shared with the caller.
  void SetCustomBounds(const std::shared_ptr<std::vector<Vell::Bounds>>& bounds);
  /// Goes back to culling the renderer by its own bounds.
  void ClearCustomBounds();

  /// The renderer on its object, or null.
  Vell::Renderer* VellRenderer();

  // Scripts call these three; a wrapper has no effects or default material of its own.
  /// Always empty.
  std::vector<Vell::Ref<RenderEffect>> FindAllEffect() const { return {}; }
  /// Does nothing.
  void SetDefaultMaterial() {}
  /// Does nothing.
  void AddDefaultMaterial() {}

 private:
  void OnCreate() override { ChooseMaterials(); }
  void OnWillRenderObject() override { ChooseMaterials(); }
  void OnEnable() override;
  void OnDisable() override;
  void Dispose() override;

  void ChooseMaterials();
  void ChooseVariants(ShaderKeywords wanted);

  std::shared_ptr<MaterialList> materials;
  int renderQueue = -1;
  ShaderKeywords keywords;  ///< The shader keywords set on the renderer, by index.
  std::shared_ptr<std::vector<Vell::Bounds>> customBounds;
  bool isStatic = false;

  std::shared_ptr<Vell::PropertyBlock> propertyBlock;
  MaterialList appliedMaterials;
  std::vector<MaterialVariant> variants;  ///< Keeps the applied materials alive.
  Vell::Ref<Vell::Renderer> vellRenderer;
};

}  // namespace Halcyra
