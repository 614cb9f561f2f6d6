#include "ui/framework/localisation/TextI18N.h"

#include "assets/pools/Pools.h"
#include "core/localisation/I18N.h"
#include "core/logging/LogSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Font.h"
#include "engine/ui/graphics/Text.h"
#include "ui/framework/binds/ValueBinds.h"

namespace Halcyra {

using namespace Vell;

namespace {

const Logger& logger = LogSystem::GetLogger("TextI18N");

}  // namespace

void TextI18N::TranslateText() {
  UI::Text* label = GetComponent<UI::Text>();
  if (!label) return;
  if (!font) return ShowText();

  const std::string language = I18N::Language();
  const AssetID asset = font->FindFont(language);
  if (asset.IsEmpty()) {
    logger.LogError("The text {0} can not find font for language: {1}", GetGameObject().Name(), language);
    // The built-in font, "Default.ttf", has the glyphs of every language the game ships.
    label->SetFont(Vell::Font::Default());
    ReleaseHeldFont();
    return;
  }
  FontPool::Instance().Load(asset, [self = Ref(this), language](const Ref<Vell::Font>& arrived) {
    if (self) return self->TakeFont(arrived, language);
    // Nothing shows the font now, so the reference the load took goes back.
    if (arrived) FontPool::Instance().Free(arrived);
  });
}

void TextI18N::TakeFont(const Ref<Vell::Font>& arrived, const std::string& language) {
  if (I18N::Language() != language) {
    if (arrived) FontPool::Instance().Free(arrived);
    return;
  }
  UI::Text* label = GetComponent<UI::Text>();
  if (!label) {
    if (arrived) FontPool::Instance().Free(arrived);
    return;
  }
  // A font that failed to load was logged by the pool; the text keeps the font it has.
  if (arrived) {
    label->SetFont(arrived);
    // The new reference is taken before the old one goes, so that the same font reloaded stays loaded.
    ReleaseHeldFont();
    heldFont = arrived;
  }
  ShowText();
}

void TextI18N::ReleaseHeldFont() {
  FontPool* pool = FontPool::Existing();
  if (heldFont && pool) pool->Free(heldFont);
  heldFont = nullptr;
}

void TextI18N::ShowText() {
  if (auto* bind = GetComponent<UIVariableBindText>()) return bind->SetFormat(GetText());
  if (auto* label = GetComponent<UI::Text>()) label->SetText(GetText());
}

void TextI18N::Describe(TypeBuilder<TextI18N>& type) { type.Field("font", &TextI18N::font); }

}  // namespace Halcyra
