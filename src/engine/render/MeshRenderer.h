#pragma once

#include <memory>

#include "engine/graphics/Primitives.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace Vell {

struct BatchPlace;

/// Draws the mesh of the `MeshFilter` on its object: triangles, lines or points.
class MeshRenderer final : public Renderer {
 public:
  static void Describe(TypeBuilder<MeshRenderer>& type);

  MeshRenderer();
  ~MeshRenderer() override;

  /// The filter's mesh, or null.
  Mesh* FindMesh() const;
  Bounds WorldBounds() const override;

  /// Whether it is drawn from a mesh made by `StaticBatching`.
  bool IsBatched() const;

 private:
  friend class StaticBatching;

  /// What the bounds were computed from.
  struct Source {
    int32_t meshId = 0;
    unsigned meshVersion = 0;
    uint32_t worldVersion = 0;

    bool operator==(const Source&) const = default;
  };

  void AddDraws(DrawList& list) override;
  void AddBatchedDraws(DrawList& list, DrawItem& item) const;

  std::unique_ptr<BatchPlace> batch;
  mutable Ref<MeshFilter> filter;
  mutable Bounds bounds;
  mutable Source boundsSource;
};

/// Makes an object that shows a built-in shape, in the default lit material unless given another. It has no collider.
GameObject& CreatePrimitive(Primitive shape, const Ref<Material>& material = {});

}  // namespace Vell
