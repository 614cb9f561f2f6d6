/*
 * Follows a translation from a compiled catalogue packed in a bundle, through an I18NCatalog
 * asset, to the text a script looks up.
 */
#include <cstdlib>

#include "assets/localisation/LanguageTables.h"
#include "engine/base/Files.h"
#include "support/assets/AssetTest.h"

namespace Halcyra {
namespace {

using LanguageTablesTest = Testing::AssetTest;

TEST_F(LanguageTablesTest, AScriptChangesTheLanguageThroughABundledCatalogue) {
  const std::string source = folder.Write("zh.po", "msgid \"Sword\"\nmsgstr \"Jian\"\n");
  // Needs the msgfmt tool on the machine, which compiles the text into the binary catalogue packed
  // below.
  ASSERT_EQ(std::system(fmt::format("msgfmt -o '{0}.mo' '{0}'", source).c_str()), 0);
  InstallGame(
      {{"i18n/zh.mo", Vell::Files::Read(source + ".mo")}, {"i18n/table.asset", R"({"type": "I18NCatalog", "entries": [
                  {"Language": "Chinese", "Asset": "i18n:zh.mo"}, {"Language": "English"}]})"}});
  SetGlobal("catalog", AssetManager::LoadObjectLocal({"i18n", "table.asset"}, Vell::TypeOf<I18NCatalog>()));
  Run(R"(
    I18N.Catalog = catalog
    I18N.ListenLanguageChanged(function() shown = I18N.GetString("Sword") end)
    I18N.Language = "Chinese")");
  EXPECT_TRUE(StepUntil([&] { return Eval<std::string>("shown") == "Jian"; }));

  // English names no asset, so the lookup returns its key, and the listener has run before the
  // assignment returns.
  Run("I18N.Language = 'English'");
  EXPECT_EQ(Eval<std::string>("shown"), "Sword");
}

}  // namespace
}  // namespace Halcyra
