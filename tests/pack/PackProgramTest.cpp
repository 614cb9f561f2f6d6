/*
 * Runs the packer as a separate process and judges it by its exit status, its error text and the
 * files it leaves. The constructor writes a small game whose files refer to each other, and Pack
 * runs the program on it inside the test's folder. The fault test then breaks one file at a time
 * and puts it back before the next case.
 */
#include <sys/wait.h>

#include <cstdlib>

#include "engine/base/Files.h"
#include "engine/graphics/Bitmap.h"
#include "support/EngineTest.h"
#include "support/Media.h"

namespace {

using namespace Vell;
using ::testing::AllOf;
using ::testing::HasSubstr;

/// Runs halcyra-pack itself on a small game that uses a sound, a picture, a material, a template, a client class and
/// the game's own layer: a game that packs, and then each fault that the client would only meet when it runs.
class PackProgramTest : public Testing::EngineTest {
 protected:
  // The files form a chain that the checks can follow: the menu uses the panel, the panel uses the
  // bell and the layer Props from game.json, and the material uses the picture.
  PackProgramTest() {
    Source("lua/lib/startup.lua", "print(1)");
    Source("game.json", R"({"layers": {"Props": 9}})");
    Source("sound/bell.wav", Testing::ToneFile(0.1F));
    Bitmap white;
    white.width = white.height = 2;
    // The pixel count must match the size set above: 2 x 2 = 4.
    white.pixels.assign(4, Color32(255, 255, 255, 255));
    Source("art/white.png", white.EncodePng());
    Source("art/shiny.material", R"({"shader": "Vell/Unlit", "properties": {"_MainTex": "white.png"}})");
    Source("ui/panel.prefab", R"({"name": "Panel", "layer": "Props", "components": [
                                   {"type": "Text", "fontSize": 20},
                                   {"type": "UIEventBindClick"},
                                   {"type": "AudioSource", "clip": "/sound/bell.wav"}]})");
    Source("ui/menu.prefab", R"({"children": [{"template": "panel.prefab"}]})");
  }

  void Source(const std::string& path, std::string_view bytes) { folder.Write("src/" + path, bytes); }

  int Pack() {
    // The cd comes first, so src, out and both capture files are relative to the test's folder.
    // The program is found beside the running test's executable.
    const std::string command = fmt::format("cd '{}' && '{}/halcyra-pack' src out >stdout 2>stderr", folder.Path(),
                                            Files::ExecutableFolder().string());
    const int status = std::system(command.c_str());
    err = Files::Read(folder.Path("stderr"));
    // std::system returns a wait status, not the exit code. On Linux an exit with 1 arrives as
    // 256, and this macro takes the 1 back out.
    return WEXITSTATUS(status);
  }

  std::string err;
};

TEST_F(PackProgramTest, AGameWhoseAssetsAllLoadPacksTheSameBytesEachTime) {
  ASSERT_EQ(Pack(), 0) << err;
  EXPECT_EQ(err, "");
  const std::string first = Files::Read(folder.Path("out/update/ui"));
  // With the first output gone, the second run must build everything again and cannot pass by
  // leaving the old bundle in place.
  std::filesystem::remove_all(folder.Path("out"));
  ASSERT_EQ(Pack(), 0) << err;
  EXPECT_EQ(Files::Read(folder.Path("out/update/ui")), first);
}

TEST_F(PackProgramTest, EachFaultIsNamedWithItsFileAndPlaceAndNothingIsWritten) {
  // Each row holds the file to write, its faulty bytes, and a part of the message that must name
  // the file and, where there is one, the place within it. The path ui/tree.prefab is not in the
  // good game, so those rows add a file instead of replacing one.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"ui/panel.prefab", R"({"components": [{"type": "Text", "fontSise": 20}]})",
       "ui/panel.prefab, at components[0].fontSise: Vell.UI.Text has no field \"fontSise\""},
      {"ui/menu.prefab", R"({"children": [{}, {"template": "panle.prefab"}]})",
       "ui/menu.prefab, at children[1].template: there is no GameObject \"panle.prefab\""},
      {"ui/tree.prefab", R"({"components": [{"type": "MeshFilter", "mesh": "tree.glb"}]})",
       "ui/tree.prefab, at components[0].mesh: there is no Mesh \"tree.glb\""},
      {"ui/tree.prefab", R"({"template": "/world/tree.glb"})",
       "ui/tree.prefab, at template: there is no GameObject \"/world/tree.glb\""},
      {"sound/bell.wav", Testing::ToneFile(0.1F).substr(0, 30), "sound/bell.wav: "},
      // Cut in its samples, as an interrupted copy leaves it: the header still promises all of them.
      {"sound/bell.wav", Testing::ToneFile(0.1F).substr(0, 400), "sound/bell.wav: The sound is cut short"},
      {"art/shiny.material", R"({"shader": "Vell/Unlit", "properties": {"_MainTex": "black.png"}})",
       "art/shiny.material, at properties._MainTex: there is no Texture \"black.png\""},
      {"art/shiny.material", R"({"shader": "Vell/Nowhere"})", "art/shiny.material, at shader:"},
      {"art/white.png", "not a picture", "art/white.png: "},
      {"ui/panel.prefab", R"({"layer": "Prop"})", "ui/panel.prefab, at layer:"},
  };
  for (const auto& [path, bytes, message] : cases) {
    // Empty stands for a file that did not exist, which works because the files replaced here all
    // have content.
    const std::string good = Files::TryRead(folder.Path("src/" + path)).value_or("");
    Source(path, bytes);
    EXPECT_EQ(Pack(), 1) << path;
    EXPECT_THAT(err, AllOf(HasSubstr("halcyra-pack: error: "), HasSubstr(message))) << err;
    // No case has packed successfully before this point, so the folder out must not exist at all.
    EXPECT_FALSE(Files::FolderExists(folder.Path("out"))) << path;
    // Restores the good bytes or removes the added file, so that the next case has just its own
    // fault.
    good.empty() ? void(Files::Remove(folder.Path("src/" + path))) : Source(path, good);
  }
  // A clean pack at the end shows that the failures above came from the faulty bytes and that each
  // restore worked.
  ASSERT_EQ(Pack(), 0) << err;
}

}  // namespace
