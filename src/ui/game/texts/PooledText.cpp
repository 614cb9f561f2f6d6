/*
 * Builds a text's mesh with generators borrowed from one shared pool. Each of the two accessors
 * borrows at first use and keeps its generator until OnDisable returns both. PopulateMesh lays the
 * text out, scales the result to the text's units, moves it by one common rounding offset and adds
 * the quads whose other corners all lie apart from the first.
 */
#include "ui/game/texts/PooledText.h"

#include "core/collections/ListPool.h"
#include "core/collections/ObjectPool.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Singleton.h"
#include "engine/base/Utf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Font.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// The generators of all pooled texts; one that comes back forgets its layout.
struct GeneratorPool {
  ObjectPool<TextGenerator> s_TextGeneratorPool{[](TextGenerator& generator) { generator.Invalidate(); }};
};

ObjectPool<TextGenerator>& Pool() { return Singleton<GeneratorPool>::Instance().s_TextGeneratorPool; }

TextGenerator& Taken(TextGenerator*& cache) {
  if (!cache) cache = &Pool().Get();
  return *cache;
}

// Clearing the pointer keeps a second disable from releasing the same generator twice, and makes
// the next use borrow again.
void GiveBack(TextGenerator*& cache) {
  if (!cache) return;
  Pool().Release(*cache);
  cache = nullptr;
}

bool SamePlace(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 1e-10F; }

}  // namespace

TextGenerator& PooledText::cachedTextGenerator() { return Taken(textCache); }

TextGenerator& PooledText::cachedTextGeneratorForLayout() { return Taken(textCacheForLayout); }

void PooledText::OnDisable() {
  GiveBack(textCache);
  GiveBack(textCacheForLayout);
  Text::OnDisable();
}

void PooledText::PopulateMesh(UI::VertexBuilder& builder) {
  const Ref<Font> font = GetFont();
  if (!font) return;
  IgnoreFontRebuilds(true);
  std::vector<TextVertex>& vertices = ListPool<TextVertex>::Get();
  // Runs on every way out from here on, exceptions included, so the list goes back to its pool and
  // font rebuilds are heeded again.
  const ScopeExit restore([&] {
    ListPool<TextVertex>::Release(vertices);
    IgnoreFontRebuilds(false);
  });
  TextGenerator& generator = cachedTextGenerator();
  generator.Populate(Utf::ToUtf16(GetText()), GenerationSettings(GetRectTransform().Size()));
  vertices.assign(generator.Vertices().begin(), generator.Vertices().end());
  builder.Clear();
  if (!vertices.empty()) {
    const float unitsPerPixel = 1 / PixelsPerUnit();
    const Vector2 first = vertices[0].position * unitsPerPixel;
    // If the first vertex is adjusted from 10.3 to 10, the whole text moves by -0.3, which keeps
    // the distances between glyphs.
    const Vector2 rounding = PixelAdjustPoint(first) - first;
    const bool rounds = rounding != Vector2::Zero;
    // A quad whose second or third corner fell on its first is left out like one that collapsed altogether.
    bool whole = true;
    // The last four vertices are left out: of 12, the first 8 make two quads, and 4 or fewer make
    // none.
    for (size_t index = 0; index + 4 < vertices.size(); ++index) {
      const size_t corner = index % 4;
      if (corner == 0) whole = true;
      const TextVertex& vertex = vertices[index];
      if (corner != 0 && SamePlace(vertex.position, vertices[index - corner].position)) {
        whole = false;
        continue;
      }
      Vector2 position = vertex.position * unitsPerPixel;
      if (rounds) position += rounding;
      m_TempVerts[corner] = {
          .position = {position.x, position.y, 0}, .color = vertex.color, .uv0 = {vertex.uv.x, vertex.uv.y, 0, 0}};
      // A skipped corner leaves an older vertex in m_TempVerts, so such a quad must not be added.
      if (corner == 3 && whole) builder.AddQuad(m_TempVerts);
    }
  }
}

void PooledText::Describe(TypeBuilder<PooledText>& /*type*/) {}

}  // namespace Halcyra
