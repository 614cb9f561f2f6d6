#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/render/Renderer.h"

namespace Vell {

struct CameraView;

/// Draws triangles that it builds anew for each camera, in world space.
/// Created without a material, it wears a soft white dot.
class EffectRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<EffectRenderer>& type);

  void OnCreate() override;

 protected:
  /// Triangles on their way into a mesh.
  struct Geometry {
    int VertexCount() const { return static_cast<int>(positions.size()); }
    void Clear();
    void AddVertex(const Vector3& position, const Color& color, const Vector2& uv);
    /// Joins four vertices, given clockwise.
    void AddQuad(int a, int b, int c, int d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }

    std::vector<Vector3> positions;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<int> indices;
  };

  virtual void Build(const CameraView& view, Geometry& geometry) const = 0;

 private:
  void AddDraws(DrawList& list) final;

  bool additive = false;  ///< Whether that dot adds light rather than covers.
  Owned<Mesh> mesh;
};

}  // namespace Vell
