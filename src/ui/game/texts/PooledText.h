#pragma once

#include <array>

#include "engine/ui/graphics/Text.h"

namespace Halcyra {

/// A text whose generators come from a pool that all of them share, and go back to it while the text is disabled. Its
/// mesh leaves out the glyph quads that the generator collapsed to a point, such as those of blanks.
class PooledText : public Vell::UI::Text {
 public:
  static void Describe(Vell::TypeBuilder<PooledText>& type);

  /// Taken from the pool at first use.
  Vell::TextGenerator& Generator() override { return cachedTextGenerator(); }
  Vell::TextGenerator& LayoutGenerator() override { return cachedTextGeneratorForLayout(); }
  Vell::TextGenerator& cachedTextGenerator();
  Vell::TextGenerator& cachedTextGeneratorForLayout();

  void OnDisable() override;

 protected:
  void PopulateMesh(Vell::UI::VertexBuilder& builder) override;

 private:
  Vell::TextGenerator* textCache = nullptr;           ///< Owned by the pool.
  Vell::TextGenerator* textCacheForLayout = nullptr;  ///< Owned by the pool.
  std::array<Vell::UI::Vertex, 4> m_TempVerts;        ///< The quad being assembled.
};

}  // namespace Halcyra
