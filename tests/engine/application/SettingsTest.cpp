/*
 * Loads settings from a game folder written by the test and checks which values win and how faults
 * are reported. Load writes game.json into the temporary folder and then hands the folder, not the
 * file, to Settings. The values are read back through Settings, Application and Layers, since one
 * load feeds them all.
 */
#include "engine/application/Settings.h"

#include "engine/application/Application.h"
#include "engine/object/Layers.h"
#include "support/EngineTest.h"

namespace Vell {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SettingsTest : public Testing::EngineTest {
 protected:
  void Load(std::string_view json) {
    folder.Write("game/game.json", json);
    Settings::Load(folder.Path("game"));
  }
};

TEST_F(SettingsTest, KeysOverrideTheirDefaults) {
  // A folder that does not exist is no error here; the fallback given to Get, 80, simply stands.
  Settings::Load(folder.Path("nowhere"));
  EXPECT_EQ(Settings::Get("net.port", 80), 80);

  Load(R"({"productName": "Tale", "companyName": "Lantern Works", "edition": "windows", "layers": {"Walkable": 8},
          "net": {"port": 9, "hosts": ["a", "b"]}})");
  EXPECT_EQ(Application::ProductName(), "Tale");
  EXPECT_EQ(Application::CompanyName(), "Lantern Works");
  EXPECT_EQ(Application::Info().edition, Edition::Windows);
  EXPECT_EQ(Layers::Load(Json("Walkable")), 8);
  // The dotted key walks into the nested object, so the 9 in the file now beats the fallback 80.
  EXPECT_EQ(Settings::Get("net.port", 80), 9);
  EXPECT_THAT(Settings::Get<std::vector<std::string>>("net.hosts"), testing::ElementsAre("a", "b"));
  Settings::Set("net.port", 10);
  EXPECT_EQ(Settings::Get("net.port", 80), 10);
}

TEST_F(SettingsTest, FaultsNameTheFileAndTheKey) {
  // Text that does not parse, or a root that is no object, has no key to blame, so just the file's
  // name is expected. The other cases must give the dotted path down to the key.
  const std::pair<const char*, const char*> cases[] = {{"{", "game.json"},
                                                       {"[]", "game.json"},
                                                       {R"({"layers": {"Sky": 32}})", "at layers.Sky"},
                                                       {R"({"version": 3})", "at version"},
                                                       {R"({"edition": "x"})", "at edition"}};
  for (const auto& fault : cases)
    EXPECT_THAT([&] { Load(fault.first); }, ThrowsMessage<Error>(HasSubstr(fault.second)));
}

}  // namespace
}  // namespace Vell
