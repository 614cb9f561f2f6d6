#include "ui/game/texts/FontTextureReBuild.h"

#include <algorithm>

#include "engine/application/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Font.h"
#include "engine/ui/graphics/Text.h"

namespace Halcyra {

using namespace Vell;

FontTextureReBuild::FontTextureReBuild()
    : rebuildForFontFun(&UI::Text::RebuildForFont),
      textureRebuilt(Font::TextureRebuilt().Add([this](const Ref<Font>& font) { OnTextureRebuilt(font); })) {}

void FontTextureReBuild::OnTextureRebuilt(const Ref<Font>& font) {
  if (!isOpen || !font) return;
  if (std::ranges::find(dirtyFontSet, font) == dirtyFontSet.end()) dirtyFontSet.push_back(font);
  nextRefreshTime = Time::GameTime() + 1;
}

void FontTextureReBuild::Update() {
  if (!isOpen || !isCanRefresh || dirtyFontSet.empty() || Time::GameTime() < nextRefreshTime) return;
  // A rebuild may grow a texture again and add to the set, so the walk is over a copy.
  const std::vector<Ref<Font>> fonts = dirtyFontSet;
  try {
    for (const Ref<Font>& font : fonts) {
      if (font) rebuildForFontFun(font);
    }
  } catch (const std::exception&) {
    // A text that cannot rebuild now is rebuilt by its own next change; the refresh is only a courtesy.
  }
  dirtyFontSet.clear();
}

void FontTextureReBuild::Describe(TypeBuilder<FontTextureReBuild>& type) {
  type.Alias("Halcyra.Singleton_FontTextureReBuild")
      // The one refresher, made when first asked for.
      .StaticProperty("Instance", [] { return &Instance(); })
      .Method("SetIsOpen", &FontTextureReBuild::SetIsOpen)
      .Method("SetCanRefresh", &FontTextureReBuild::SetCanRefresh)
      .Method("Update", &FontTextureReBuild::Update)
      .Method("OnGameStop", &FontTextureReBuild::OnGameStop);
}

}  // namespace Halcyra
