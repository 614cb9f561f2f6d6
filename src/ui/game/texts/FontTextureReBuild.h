#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Singleton.h"
#include "engine/object/Ref.h"

namespace Vell {
class Font;
template <class T>
class TypeBuilder;
}  // namespace Vell

namespace Halcyra {

/// Has the texts of every font whose glyph texture was rebuilt build their meshes again, one second after the last
/// rebuild, so that a burst of new glyphs costs one refresh. It collects only while open and refreshes only when
/// allowed.
class FontTextureReBuild final : public Vell::Singleton<FontTextureReBuild> {
 public:
  static void Describe(Vell::TypeBuilder<FontTextureReBuild>& type);

  FontTextureReBuild();

  /// Whether rebuilt fonts are collected and refreshed at all; closed unless set.
  void SetIsOpen(bool value) { isOpen = value; }
  /// Whether collected fonts may be refreshed now; while not, they wait.
  void SetCanRefresh(bool value) { isCanRefresh = value; }
  /// Refreshes the collected fonts once their second has passed. The game's root calls it every frame.
  void Update();
  /// Forgets the collected fonts.
  void OnGameStop() { dirtyFontSet.clear(); }

 private:
  void OnTextureRebuilt(const Vell::Ref<Vell::Font>& font);

  std::vector<Vell::Ref<Vell::Font>> dirtyFontSet;  ///< In the order of their first rebuild.
  void (*rebuildForFontFun)(const Vell::Ref<Vell::Font>& font);
  bool isOpen = false;
  bool isCanRefresh = false;
  float nextRefreshTime = 0;  ///< Game time before which nothing is refreshed.
  Vell::Subscription textureRebuilt;
};

}  // namespace Halcyra
