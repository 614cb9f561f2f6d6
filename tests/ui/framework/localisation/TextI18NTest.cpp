#include <cstdlib>

#include "assets/pools/Pools.h"
#include "core/localisation/I18N.h"
#include "engine/base/Files.h"
#include "engine/text/Font.h"
#include "engine/ui/graphics/Text.h"
#include "ui/framework/FrameworkTest.h"
#include "ui/framework/binds/ValueBinds.h"
#include "ui/framework/localisation/TextI18N.h"

namespace Halcyra {
namespace {

using namespace Vell;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

/// A game whose bundle `i18n` holds a Chinese catalogue made by msgfmt, the tables and one font.
class TextI18NTest : public Testing::FrameworkTest {
 protected:
  TextI18NTest() {
    const std::string source = folder.Write("zh.po", R"(msgctxt ""
msgid "Sword"
msgstr "剑"
msgctxt "bag"
msgid "{0} swords"
msgstr "{0} 把剑"
)");
    EXPECT_EQ(std::system(fmt::format("msgfmt -o '{0}.mo' '{0}'", source).c_str()), 0);
    InstallGame({{"i18n/zh.mo", Files::Read(source + ".mo")},
                 {"i18n/song.ttc", Files::Read("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")},
                 {"i18n/catalog.asset", R"({"type": "I18NCatalog", "entries": [
                    {"Language": "Chinese", "Asset": "i18n:zh.mo"}, {"Language": "English"},
                    {"Language": "French"}]})"},
                 {"i18n/fonts.asset", R"({"type": "I18NFont", "entries": [
                    {"Language": "Chinese", "Asset": "i18n:song.ttc"}, {"Language": "French", "Asset": "i18n:none.ttf"}]})"}});
    I18N::SetCatalog(AssetManager::LoadObjectLocal({"i18n", "catalog.asset"}, TypeOf<I18NCatalog>()).As<I18NCatalog>());
    fonts = AssetManager::LoadObjectLocal({"i18n", "fonts.asset"}, TypeOf<I18NFont>()).As<I18NFont>();
    I18N::SetLanguage("English");
  }

  /// A label with a translated text; `extra` adds components after the text.
  UI::Text& Label(std::string_view fields, std::string_view extra = "") {
    GameObject& label = Spawn(fmt::format(R"({{"name": "Label", "components": [{{"type": "RectTransform"}},
      {{"type": "Text", "text": "?"}}{}, {{"type": "TextI18N", {}}}]}})",
                                          extra, fields));
    SetGlobal("label", Ref(label));
    return label.RequireComponent<UI::Text>();
  }

  void WithFonts(UI::Text& text) { text.GetGameObject().RequireComponent<TextI18N>().SetFont(fonts); }

  /// Sets the language and waits for the catalogue and the fonts that it asks for.
  void ChangeLanguage(std::string_view language) {
    const int notified = I18N::NotificationCount();
    Run(fmt::format("I18N.Language = '{}'", language));
    EXPECT_TRUE(StepUntil([&] { return I18N::NotificationCount() > notified; }));
    EXPECT_TRUE(StepUntil([] { return FontsSettled(); }));
  }

  static bool FontsSettled() {
    for (const char* name : {"song.ttc", "none.ttf"}) {
      const AssetCache* font = FontPool::Instance().Find({"i18n", name});
      if (font && !font->HasLoaded() && !font->IsLost()) return false;
    }
    return true;
  }

  Ref<I18NFont> fonts;
};

TEST_F(TextI18NTest, ChangingTheLanguageTranslatesTheLabelAndGivesItTheLanguagesFont) {
  UI::Text& text = Label(R"("text": "Sword")");
  WithFonts(text);
  EXPECT_EQ(text.GetText(), "Sword");

  ChangeLanguage("Chinese");
  EXPECT_EQ(text.GetText(), "剑");
  const Ref<Font> song = text.GetFont();
  EXPECT_NE(song, Font::Default());
  EXPECT_EQ(FontPool::Instance().ReferenceCount(song), 1);

  // Each change that reloads the same font keeps one reference, not one more.
  for (int round = 0; round < 3; ++round) {
    ChangeLanguage("English");
    ChangeLanguage("Chinese");
  }
  EXPECT_EQ(text.GetFont(), song);
  EXPECT_EQ(FontPool::Instance().ReferenceCount(song), 1);
  TakeErrors();

  // English has no font of its own: the built-in one, the language's font goes back, and the text stays as it was.
  ChangeLanguage("English");
  EXPECT_EQ(text.GetFont(), Font::Default());
  EXPECT_EQ(FontPool::Instance().ReferenceCount(song), 0);
  EXPECT_EQ(text.GetText(), "剑");
  EXPECT_THAT(TakeErrors(), ElementsAre("The text Label can not find font for language: English"));

  // A text that goes gives its font back.
  ChangeLanguage("Chinese");
  EXPECT_EQ(FontPool::Instance().ReferenceCount(song), 1);
  DestroyImmediate(text.GetGameObject());
  EXPECT_EQ(FontPool::Instance().ReferenceCount(song), 0);
}

TEST_F(TextI18NTest, WithoutAFontTableOnlyTheTextChangesAndABindTakesItAsItsFormat) {
  UI::Text& plain = Label(R"("text": "Sword")");
  UI::Text& bound =
      Label(R"("context": "bag", "text": "{0} swords")", R"(, {"type": "UIVariableBindText", "format": "{0}"})");
  ChangeLanguage("Chinese");
  EXPECT_EQ(plain.GetText(), "剑");
  EXPECT_EQ(plain.GetFont(), Font::Default());
  EXPECT_EQ(bound.GetGameObject().RequireComponent<UIVariableBindText>().Format(), "{0} 把剑");
  // A script's further arguments fill the placeholders.
  EXPECT_EQ(Eval<std::string>("I18N.GetParticularString('bag', '{0} swords', 3)"), "3 把剑");
}

TEST_F(TextI18NTest, AFontThatArrivesLateOrForNobodyGoesBack) {
  // A font that fails to load: the text keeps its font and is still translated.
  UI::Text& missing = Label(R"("text": "Sword")");
  WithFonts(missing);
  missing.SetText("?");
  ChangeLanguage("French");
  EXPECT_EQ(missing.GetFont(), Font::Default());
  EXPECT_EQ(missing.GetText(), "Sword");
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("none.ttf")));

  // A label destroyed while its font loads, and one whose language changes meanwhile: once both have asked for the
  // Chinese font, the first goes and the language turns to English.
  UI::Text& gone = Label(R"("text": "Sword")");
  WithFonts(gone);
  UI::Text& changed = Label(R"("text": "Sword")");
  WithFonts(changed);
  I18N::ListenLanguageChanged([&] {
    if (I18N::Language() != "Chinese") return;
    EXPECT_FALSE(FontsSettled());
    DestroyImmediate(gone.GetGameObject());
    I18N::SetLanguage("English");
  });
  ChangeLanguage("Chinese");
  EXPECT_THAT(TakeErrors(), Each(HasSubstr("for language: English")));
  EXPECT_EQ(changed.GetFont(), Font::Default());
  const AssetCache* song = FontPool::Instance().Find({"i18n", "song.ttc"});
  ASSERT_NE(song, nullptr);
  EXPECT_EQ(song->ReferenceCount(), 0);
}

}  // namespace
}  // namespace Halcyra
