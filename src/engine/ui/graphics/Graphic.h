#pragma once

#include <optional>

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/DrawState.h"
#include "engine/ui/graphics/VertexBuilder.h"

namespace Vell::UI {

/// Anything that a canvas draws or that pointers hit. A derived class fills the mesh in `PopulateMesh`, and calls
/// `SetVerticesDirty` when it would fill it differently.
class Graphic : public RectBehaviour {
 public:
  static void Describe(TypeBuilder<Graphic>& type);

  /// The tint that multiplies what it draws; white shows it as it is.
  const Color& GetColor() const { return color; }
  void SetColor(const Color& value);
  /// Its own material, or else the default one.
  Ref<Material> GetMaterial() const { return material ? material : DefaultMaterial(); }
  /// None returns to the default one.
  void SetMaterial(const Ref<Material>& value);
  /// The material after every modifier on the object.
  Ref<Material> MaterialForRendering() const;
  /// What shaders get as "_MainTex"; none leaves them the material's own, or white.
  virtual Ref<Texture> MainTexture() const { return {}; }
  /// False lets pointers pass through the graphic, so that it neither blocks nor receives them.
  bool RaycastTarget() const { return raycastTarget; }
  void SetRaycastTarget(bool value) { raycastTarget = value; }
  /// The nearest canvas on its object or above it, or null.
  Canvas* GetCanvas() const { return Canvas::Of(GetTransform()); }

  /// A second colour that multiplies the mesh without rebuilding it; selectables show their state by it.
  const Color& Tint() const { return tint; }
  void SetTint(const Color& value);
  /// Moves the tint to a colour over unscaled seconds; at once while the graphic is not running.
  void FadeTint(const Color& target, float seconds);

  /// Has the mesh rebuilt before the next frame is drawn, for a change to what shapes it.
  void SetVerticesDirty() { Mark(DirtyMesh); }
  /// Has the material and texture looked up again before the next frame is drawn.
  void SetMaterialDirty() { Mark(DirtyMaterial); }
  /// Has the layout around the graphic rebuilt, for a change to the size it asks for; nothing while it is not running.
  void SetLayoutDirty();
  /// Has the mesh, material and placement redone and the layout rebuilt before the next frame is drawn.
  void SetAllDirty();
  /// Gives the rectangle the size of what it shows.
  virtual void SetNativeSize() {}

  /// Whether a pointer there hits it: inside the rectangle, and let through by groups, masks and raycast filters.
  virtual bool Raycast(Vector2 screenPoint, const Camera* camera) const;
  /// The nearest point on a whole pixel when the canvas is pixel perfect; otherwise the point itself.
  Vector2 PixelAdjustPoint(Vector2 point) const;
  /// The rectangle with its corners so adjusted.
  Rect PixelAdjustedRect() const;
  /// The mesh as last built and modified.
  const VertexBuilder& BuiltMesh() const { return mesh; }

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void OnTransformChanged() override { Mark(DirtyPlace); }
  void OnRectChanged() override;
  void OnCanvasGroupChanged() override { Mark(DirtyAlpha); }
  void OnCanvasChanged() override;

 protected:
  Graphic() = default;

  /// Fills the empty builder; by default with one quad over the rectangle.
  virtual void PopulateMesh(VertexBuilder& builder);
  /// Whether its origin is moved to a whole pixel even when the canvas is not pixel perfect.
  virtual bool SnapsToPixels() const { return false; }
  /// Whether the stencil masks above it apply.
  virtual bool ObeysMasks() const { return false; }
  /// It has left its clip rectangle altogether, or come back.
  virtual void OnCullChanged() {}
  /// The rectangle, in the root canvas's space, outside which nothing of it shows.
  void SetClip(const std::optional<Rect>& value);
  bool IsOutsideClip() const { return culled; }

 private:
  friend class CanvasBatcher;
  friend class CanvasSystem;

  enum Dirt : uint8_t {
    DirtyMesh = 1,
    DirtyMaterial = 2,
    DirtyPlace = 4,
    DirtyAlpha = 8,
    DirtyLook = 16,
    DirtyAll = 31
  };

  void Mark(uint8_t what);
  /// Redoes what is dirty and tells the batcher.
  void Refresh();
  void BuildMesh();
  /// Finds its place in the root canvas; true when it differs.
  bool UpdatePlacement(const Canvas& root);
  /// Advances the tint; false once it has arrived.
  bool AdvanceFade(float seconds);
  bool HasSomethingToDraw() const { return !culled && mesh.IndexCount() > 0; }
  void JoinBatcher();
  void LeaveBatcher();

  Color color{1, 1, 1, 1};
  Ref<Material> material;
  bool raycastTarget = true;

  Color tint{1, 1, 1, 1};
  Color fadeTarget;
  float fadeLeft = 0;  ///< Seconds.
  float groupAlpha = 1;
  uint8_t dirt = 0;
  bool queued = false;
  bool culled = false;

  VertexBuilder mesh;
  ShaderChannels usedChannels = ShaderChannels::None;
  DrawState state;
  Matrix4x4 toRoot = Matrix4x4::Identity;
  Rect localBounds;  ///< Around the mesh and the rectangle.
  Rect bounds;       ///< The same in the root canvas's space.
  bool meshIsFlat = true;
  bool liesInCanvasPlane = true;
  Ref<Canvas> drawnBy;
  int itemIndex = -1;  ///< Its place among the items of that canvas's batcher.
};

}  // namespace Vell::UI
