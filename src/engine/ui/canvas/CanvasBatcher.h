#pragma once

#include <span>
#include <vector>

#include "engine/base/Matrix4x4.h"
#include "engine/graphics/PropertyBlock.h"
#include "engine/ui/canvas/BatchMesh.h"
#include "engine/ui/canvas/DrawState.h"

namespace Vell {
class Transform;
}

namespace Vell::UI {

class Canvas;
class Graphic;

/// Merges the graphics of one sorting canvas into few draws. A graphic joins an earlier batch of the same state
/// when nothing drawn in between overlaps it. Work is redone at three levels, each only when needed: finding the
/// graphics, planning the batches, and filling the mesh of a batch.
class CanvasBatcher {
 public:
  /// One drawing of a graphic; that of a stencil mask has two.
  struct Item {
    Ref<Graphic> graphic;
    StencilUse stencil;
    int closingItem = -1;  ///< For a mask, the item that ends it.
    Rect reserved;         ///< The area within which it may change without another plan.
    int batch = -1;        ///< -1 when it shows nothing.
  };

  explicit CanvasBatcher(Canvas& canvas) : canvas(canvas) {}

  /// Graphics, masks or canvases below it came, went or changed places.
  void InvalidateOrder() { orderStale = true; }
  /// The graphic's mesh, place, colour or state has changed.
  void NoteChange(Graphic& graphic);
  /// Replaces the list by the raycast targets that may lie at a screen point, the topmost first.
  void FindCandidates(Vector2 screenPoint, std::vector<Graphic*>& candidates);

  void Update();
  /// Draws into the current target with the current view. An overlay ignores depth.
  void Draw(bool ignoreDepth);
  int DrawCount() const { return static_cast<int>(batchCount); }

 private:
  struct Batch {
    DrawState state;
    std::vector<int> items;
    std::vector<int> filledItems;  ///< Those in the mesh.
    Rect bounds;
    size_t vertexCount = 0;
    bool stale = true;
    BatchMesh mesh;
  };

  static bool Shows(const Item& item);
  static DrawState StateOf(const Item& item);
  static Rect AreaOf(const Item& item);
  void NoteChange(const Item& item);
  void RefreshOrder();
  void Collect(const Transform& node, int stencilDepth);
  void Plan();
  /// The batch that the item may join, or -1.
  int FindBatch(const Item& item, const DrawState& state) const;
  int OpenBatch(const DrawState& state);
  void Fill(Batch& batch);

  Canvas& canvas;
  std::vector<Item> items;
  std::vector<Batch> batches;  ///< Those past the count are kept for their storage.
  size_t batchCount = 0;
  PropertyBlock properties;
  bool orderStale = true;
  bool planStale = true;
};

}  // namespace Vell::UI
