#pragma once

#include "assets/localisation/LanguageTables.h"
#include "core/localisation/Translatable.h"

namespace Vell {
class Font;
}

namespace Halcyra {

/// Translates the text on its object, and gives it the current language's font when it has a font table. Through a
/// `UIVariableBindText` on the same object the translation becomes that bind's format, so that variables still fill it.
class TextI18N final : public Translatable {
 public:
  static void Describe(Vell::TypeBuilder<TextI18N>& type);

  /// The table of each language's font; none keeps the text's font.
  const Vell::Ref<I18NFont>& Font() const { return font; }
  void SetFont(Vell::Ref<I18NFont> value) { font = std::move(value); }

 protected:
  void TranslateText() override;

 private:
  void OnDestroy() override { ReleaseHeldFont(); }
  void ShowText();
  void TakeFont(const Vell::Ref<Vell::Font>& arrived, const std::string& language);
  /// Gives the font pool back the reference that this text holds, if any.
  void ReleaseHeldFont();

  Vell::Ref<I18NFont> font;
  Vell::Ref<Vell::Font> heldFont;  ///< The font that this text took from the pool and shows.
};

}  // namespace Halcyra
