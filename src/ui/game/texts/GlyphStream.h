#pragma once

#include <vector>

#include "engine/ui/graphics/VertexBuilder.h"

namespace Halcyra {

/// A text's mesh as its triangle stream, six slots a glyph quad, in a pooled list. A changed slot is written back to
/// the stream and to the builder's own vertex; the two duplicate slots of each quad, 3 and 5, are not written back.
class GlyphStream {
 public:
  explicit GlyphStream(Vell::UI::VertexBuilder& builder);
  GlyphStream(const GlyphStream&) = delete;
  GlyphStream& operator=(const GlyphStream&) = delete;
  ~GlyphStream();

  int Count() const { return static_cast<int>(stream.size()); }
  const Vell::UI::Vertex& operator[](int slot) const { return stream[static_cast<size_t>(slot)]; }
  /// Stores a vertex in a slot of the stream, and in the builder unless it is a duplicate slot.
  void Write(int slot, const Vell::UI::Vertex& vertex);

 private:
  Vell::UI::VertexBuilder& builder;
  std::vector<Vell::UI::Vertex>& stream;
};

/// Whether a position is the origin, within a squared length of 1e-10.
bool IsZero(const Vell::Vector3& position);

}  // namespace Halcyra
