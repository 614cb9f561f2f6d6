#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Vector4.h"
#include "engine/graphics/Graphics.h"
#include "engine/render/CameraView.h"

namespace Vell {

class Drawable;

/// One draw that waits in a camera's list. What it points to must last until the camera has finished.
struct DrawItem {
  /// The camera supplies `environment`, `keywords` and `shader`.
  DrawCall call;
  Bounds bounds;  ///< In the world. Its centre sorts the item; lights and projectors are chosen by it.
  int layer = 0;
  int sortingOrder = 0;
  int queue = -1;     ///< -1 takes the material's.
  int32_t owner = 0;  ///< An instance id, which keeps the order of items that tie the same from frame to frame.
  int lightmap = -1;
  Vector4 lightmapScaleOffset{1, 1, 0, 0};
  Drawable* custom = nullptr;  ///< When set, its `DrawCustom(view, part)` runs in place of `call`.
  int part = 0;
};

/// What one camera draws. Opaque queues come first, by sorting order and queue, with like draws together; then the
/// transparent ones, by sorting order, queue and from far to near. Items of one owner that tie stay in the order added.
class DrawList {
 public:
  /// The place of an item in the drawing order.
  struct Entry {
    std::array<uint32_t, 5> key{};  ///< The most significant word first.
    uint32_t index = 0;

    auto operator<=>(const Entry&) const = default;
  };

  /// Empties the list, keeping its storage.
  void Begin(const CameraView& cameraView);
  const CameraView& View() const { return *view; }

  /// An item that is not custom and lacks a mesh or a material is dropped.
  void Add(const DrawItem& item);

  /// Room for bones or instances that lasts until the camera has finished.
  std::span<Matrix4x4> AllocateMatrices(size_t count);

  /// In the order added.
  std::span<const DrawItem> Items() const { return items; }

  void Sort();
  std::span<const Entry> Opaque() const { return opaque; }
  std::span<const Entry> Transparent() const { return transparent; }

 private:
  const CameraView* view = nullptr;
  std::vector<DrawItem> items;
  std::vector<Entry> opaque;
  std::vector<Entry> transparent;
  std::vector<Entry> sortSpace;
  std::vector<std::vector<Matrix4x4>> matrices;
  size_t matricesUsed = 0;
};

}  // namespace Vell
