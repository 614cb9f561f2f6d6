/*
 * Calls the packer in process on a small source tree and reads back its bundles, manifests and
 * lists. The tree has a chain of templates across three folders, one bundle for the server only, a
 * script and a file that is copied as it is. The tests compare the served copies under update with
 * the packaged ones, repack after edits, and feed in content that must be refused. They read paths
 * relative to out, which the helpers add.
 */
#include "pack/Packer.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "support/EngineTest.h"

namespace Halcyra::Pack {
namespace {

using namespace Vell;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PackerTest : public Testing::EngineTest {
 protected:
  // The template chain runs from ui/main to ui/common by a path from the source root, then to base
  // by a relative one: from ui/common, "../../base/dot.prefab" climbs two folders to the root.
  PackerTest() {
    Source("lua/lib/startup.lua", "print(1)");
    Source("ui/main/Panel.prefab", R"({"template": "/ui/common/frame.prefab"})");
    Source("ui/main/icons/a.bin", "\x01\x02");
    Source("ui/common/frame.prefab", R"({"children": [{"template": "../../base/dot.prefab"}]})");
    Source("base/dot.prefab", "{}");
    // Plain text that happens to look like an asset path; it must not count as a dependency.
    Source("dlc/one/note.txt", "/ui/main/Panel.prefab");
    Source("packaged/movies/intro.bin", "movie");
    Source("game.json", R"({"serverOnlyBundles": ["dlc/*"]})");
  }

  void Source(const std::string& path, std::string_view bytes) { folder.Write("src/" + path, bytes); }
  Summary Pack(std::string_view output = "out") {
    return PackGame(folder.Path("src"), folder.Path(output), {.checkAssets = true});
  }
  std::string Read(const std::string& path) const { return Files::Read(folder.Path("out/" + path)); }

  // Maps each relative path to its bytes, so comparing two maps finds missing, extra and changed
  // files at once.
  std::map<std::string, std::string> Snapshot(std::string_view output) const {
    std::map<std::string, std::string> files;
    for (const std::string& path : Files::List(folder.Path(output))) {
      files[path] = Files::Read(Files::Path(folder.Path(output)) / path);
    }
    return files;
  }
};

TEST_F(PackerTest, TheManifestListsBundlesWithTheirHashesAndDependencies) {
  Pack();
  const auto manifest = AssetBundle::LoadFromFile(folder.Path("out/AssetBundle/AssetBundle"))
                            ->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
  ASSERT_THAT(manifest->AllBundles(), ElementsAre("base", "dlc/one", "ui/common", "ui/main"));
  // The order matters to ElementsAre. Panel names just ui/common, so base appears because
  // dependencies are followed through the frame's own template.
  EXPECT_THAT(manifest->AllDependencies("ui/main"), ElementsAre("ui/common", "base"));
  EXPECT_THAT(manifest->AllDependencies("dlc/one"), ElementsAre());

  const std::vector<std::string> packaged = Strings::Split(Read("file_list.txt"), '\n');
  for (const std::string& name : manifest->AllBundles()) {
    const std::string served = Read("update/" + name);
    // The hash is taken afresh from the served bytes, then looked for in the manifest, the list
    // and the packaged file name, so all of them must agree with the file itself.
    const std::string hash = Md5::Of(served).ToString();
    EXPECT_EQ(manifest->BundleHash(name).ToString(), hash);
    EXPECT_THAT(Strings::Lines(Read("update/md5_list.txt")), Contains(name + ' ' + hash));
    EXPECT_THAT(Strings::Lines(Read("update/file_info.txt")), Contains(fmt::format("{} {}", name, served.size())));
    const std::string path = fmt::format("AssetBundle/{}-{}", name, hash);
    // The server-only bundle must be missing from the packaged list, and the others must stand
    // there exactly once.
    EXPECT_EQ(std::ranges::count(packaged, path), name == "dlc/one" ? 0 : 1);
    // TryRead gives an empty optional for a missing file, which equals no content, so one
    // comparison covers both the identical copy and the absent one.
    EXPECT_EQ(Files::TryRead(folder.Path("out/" + path)) == served, name != "dlc/one");
  }
  EXPECT_EQ(AssetBundle::LoadFromFile(folder.Path("out/update/ui/main"))->ReadFile("a.bin"), "\x01\x02");
  EXPECT_EQ(Read("movies/intro.bin"), "movie");
}

TEST_F(PackerTest, ScriptsAreFoundThroughTheScriptManifest) {
  Pack();
  const std::string hash = Md5::Of(Read("update/LuaAssetBundle/lua/lib")).ToString();
  const std::string script = "Assets/Game/LuaBundle/lib/startup.lua.bytes";
  EXPECT_THAT(Read("AssetBundle/LuaAssetBundle/LuaAssetBundle.lua"), AllOf(HasSubstr(hash), HasSubstr(script)));
  EXPECT_THAT(Read("update/LuaAssetBundle/lua_md5_list.txt"), HasSubstr("lua/lib " + hash));
  const auto bundle = AssetBundle::LoadFromFile(folder.Path("out/AssetBundle/LuaAssetBundle/lua/lib-" + hash));
  // The script manifest spells the path with capitals, while the bundle is asked for it in lower
  // case.
  EXPECT_EQ(bundle->ReadFile(Strings::ToLower(script)), "print(1)");
}

TEST_F(PackerTest, ARepackRedoesOnlyWhatChangedAndEqualsAFreshOne) {
  const std::string firstVersion = Pack().version;
  EXPECT_EQ(Pack().rebuiltBundles, 0);

  // The edits change two bundles: base gets new bytes, and the loose file turns dlc/one into dlc.
  // The bundles ui/main and ui/common depend on base, but their own sources are unchanged and they
  // are not rebuilt.
  Source("base/dot.prefab", R"({"active": false})");
  Source("dlc/loose.txt", "makes all of dlc one bundle");
  Source("game.json", "{}");
  Files::Remove(folder.Path("src/packaged/movies/intro.bin"));
  // Stands in the output folder without coming from the packer, so a repack that clears stale
  // files must leave it alone.
  const std::string foreign = folder.Write("out/update/fixcode.lua", "not the packer's");
  const Summary second = Pack();
  EXPECT_EQ(second.rebuiltBundles, 2);
  EXPECT_NE(second.version, firstVersion);
  // Checks that the file survived, and takes it away because the fresh output below has no such
  // file.
  EXPECT_TRUE(Files::Remove(foreign));

  // Changes the file's time but not its bytes, so the comparison fails if times find their way
  // into the output.
  std::filesystem::last_write_time(folder.Path("src/base/dot.prefab"), {});
  // This output lies inside the source folder, so equality also shows that the packer does not
  // take its own output for game content.
  Pack("src/fresh");
  EXPECT_TRUE(Snapshot("out") == Snapshot("src/fresh"));
}

TEST_F(PackerTest, FaultyContentIsNamedAndNothingIsWritten) {
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"base/a.prefab", "{", "base/a.prefab"},
      {"base/a.prefab", R"({"components": [{"type": "Nope"}]})", "base/a.prefab, at components[0]"},
      {"base/a.scene", R"({"objects": [{"template": "absent.prefab"}]})", "base/a.scene, at objects[0]"},
      {"base/DOT.prefab", "{}", "differ only in case"},
      {"my maps/a.txt", "", "my maps"},
      {"version.txt/a.txt", "", "version.txt"},
      {"game.json", R"({"serverOnlyBundles": ["typo"]})", "typo"}};
  for (const auto& [path, bytes, message] : cases) {
    Source(path, bytes);
    EXPECT_THAT([&] { Pack(); }, ThrowsMessage<Error>(HasSubstr(message)));
    // Each faulty file is removed before the next row. The last row replaces game.json and so
    // leaves the tree without one for the checks below.
    Files::Remove(folder.Path("src/" + path));
  }
  EXPECT_THAT([&] { Pack("src"); }, ThrowsMessage<Error>(HasSubstr("own source folder")));
  // Taking the startup script away makes an otherwise good tree fail, and the message must say
  // which file is needed.
  Files::Remove(folder.Path("src/lua/lib/startup.lua"));
  EXPECT_THAT([&] { Pack(); }, ThrowsMessage<Error>(HasSubstr("lua/lib/startup.lua")));
  EXPECT_FALSE(Files::FolderExists(folder.Path("out")));
}

}  // namespace
}  // namespace Halcyra::Pack
