#pragma once

#include <memory>
#include <vector>

#include "engine/ui/RectBehaviour.h"

namespace Vell {
class Camera;
}

namespace Vell::UI {

class CanvasBatcher;

/// Where a root canvas is drawn.
enum class RenderMode {
  Overlay,  ///< Over every camera's picture; a world unit is a pixel.
  Camera,   ///< Filling a camera's view at a distance from it. Without a camera it is an overlay.
  World,    ///< Like any object of the scene.
};

/// The vertex channels beside position, colour and the first texture coordinates.
enum class ShaderChannels {
  None = 0,       ///< No channel beyond the usual ones.
  TexCoord1 = 1,  ///< The second texture coordinates.
  TexCoord2 = 2,  ///< The third texture coordinates.
  TexCoord3 = 4,  ///< The fourth texture coordinates.
  Normal = 8,     ///< The normals.
  Tangent = 16,   ///< The tangents.
};

constexpr ShaderChannels operator|(ShaderChannels a, ShaderChannels b) { return ShaderChannels(int(a) | int(b)); }
constexpr bool Includes(ShaderChannels all, ShaderChannels some) { return (int(all) & int(some)) == int(some); }

/// Draws the graphics below it in the order of the hierarchy. The topmost canvas of a tree is its root, and decides
/// mode, camera and scale. A nested one may sort by itself, which also frees it of the masks above it.
/// A disabled canvas hides all that is below it.
class Canvas final : public RectBehaviour {
 public:
  static void Describe(TypeBuilder<Canvas>& type);

  /// The nearest canvas on the transform's object or above it, or null.
  static Canvas* Of(const Transform& transform);
  /// Tells the canvas that draws the transform's object that the order or the masking of its graphics has changed.
  static void InvalidateOrderAt(const Transform& transform);
  /// Does now the layout, clipping and mesh work that is otherwise done before the frame is drawn.
  static void UpdateAll();

  Canvas();
  ~Canvas() override;

  /// The topmost canvas of its tree, which decides mode, camera and scale; itself for a root.
  Canvas& RootCanvas() const;
  /// Whether it is the topmost canvas of its tree.
  bool IsRootCanvas() const { return &RootCanvas() == this; }
  /// The canvas that draws this one's graphics: the nearest that is a root or overrides sorting.
  Canvas& SortingCanvas() const;
  /// Whether it and every canvas above it are active and enabled.
  bool IsShown() const;

  /// The root's mode.
  RenderMode GetRenderMode() const { return RootCanvas().renderMode; }
  void SetRenderMode(RenderMode value);
  /// Whether the root is drawn as an overlay.
  bool IsOverlay() const;
  /// The root's camera.
  const Ref<Camera>& WorldCamera() const { return RootCanvas().worldCamera; }
  void SetWorldCamera(const Ref<Camera>& value);
  /// The camera that pointers look through: none for an overlay, the main one for a world canvas that names none.
  Camera* EventCamera() const;
  /// How far in front of its camera a camera canvas is drawn, in units.
  float PlaneDistance() const { return planeDistance; }
  void SetPlaneDistance(float value);

  /// Whether a nested canvas sorts by its own order, apart from the canvases above it.
  bool OverrideSorting() const { return overrideSorting; }
  void SetOverrideSorting(bool value);
  /// The sorting canvas's order, which canvases share with renderers.
  int SortingOrder() const { return SortingCanvas().sortingOrder; }
  void SetSortingOrder(int value) { sortingOrder = value; }

  /// The root's pixels per unit. A scaler sets it.
  float ScaleFactor() const { return RootCanvas().scaleFactor; }
  void SetScaleFactor(float value);
  /// A sprite with this many pixels per unit shows one pixel to a unit of the canvas.
  float ReferencePixelsPerUnit() const { return RootCanvas().referencePixelsPerUnit; }
  void SetReferencePixelsPerUnit(float value);
  /// Whether all graphics of a screen canvas lie on whole pixels. Texts always do.
  bool PixelPerfect() const { return RootCanvas().pixelPerfect && GetRenderMode() != RenderMode::World; }
  void SetPixelPerfect(bool value);
  /// The part of the screen that the root covers, in pixels.
  Rect PixelRect() const;

  /// The channels that are always sent to shaders. Those that a graphic fills are sent in any case.
  ShaderChannels AdditionalShaderChannels() const { return additionalShaderChannels; }
  void SetAdditionalShaderChannels(ShaderChannels value);
  /// Whether pointers hit the graphics whose nearest canvas this is.
  bool ReceivesEvents() const { return receivesEvents; }
  void SetReceivesEvents(bool value) { receivesEvents = value; }

  /// How many draws a sorting canvas takes.
  int DrawCount() const;
  /// The order and the meshes of what a sorting canvas draws.
  CanvasBatcher& Batcher() const { return *batcher; }
  /// Gives a root canvas of the screen its scale, size and place.
  void FitToScreen();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void Dispose() override;
  Canvas* ParentCanvas() const;
  void AnnounceChange();

  RenderMode renderMode = RenderMode::Overlay;  ///< How a root canvas is drawn.
  Ref<Camera> worldCamera;                      ///< The camera of a root canvas that is not an overlay.
  float planeDistance = 100;                    ///< How far in front of its camera a camera canvas is drawn.
  bool overrideSorting = false;                 ///< Whether a nested canvas sorts by its own order.
  int sortingOrder = 0;                         ///< Its order among canvases and renderers, when it sorts.
  float scaleFactor = 1;
  float referencePixelsPerUnit = 100;
  bool pixelPerfect = false;
  ShaderChannels additionalShaderChannels = ShaderChannels::None;
  bool receivesEvents = true;
  Matrix4x4 fittedPlacement;
  uint32_t fittedVersion = 0;  ///< The transform's world version after the last fit.
  bool leaving = false;        ///< It is being destroyed, and no longer counts.
  std::unique_ptr<CanvasBatcher> batcher;
};

}  // namespace Vell::UI
