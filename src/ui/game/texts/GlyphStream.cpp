/*
 * Copies a builder's triangle stream into a pooled list for access by slot, and writes changes
 * through to the builder.
 */
#include "ui/game/texts/GlyphStream.h"

#include "core/collections/ListPool.h"

namespace Halcyra {

using namespace Vell;

GlyphStream::GlyphStream(UI::VertexBuilder& builder) : builder(builder), stream(ListPool<UI::Vertex>::Get()) {
  builder.GetTriangleStream(stream);
}

GlyphStream::~GlyphStream() { ListPool<UI::Vertex>::Release(stream); }

void GlyphStream::Write(int slot, const UI::Vertex& vertex) {
  stream[static_cast<size_t>(slot)] = vertex;
  // Slot 9 is corner 3 and changes in the stream alone; slot 10 is corner 4 and also reaches the
  // vertex that index 10 names.
  const int corner = slot % 6;
  if (corner == 3 || corner == 5) return;
  builder.Vertices()[static_cast<size_t>(builder.Indices()[static_cast<size_t>(slot)])] = vertex;
}

bool IsZero(const Vector3& position) { return position.SqrMagnitude() < 1e-10F; }

}  // namespace Halcyra
