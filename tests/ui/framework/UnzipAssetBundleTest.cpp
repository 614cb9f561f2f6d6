/*
 * Drives the unpacking of the zip archives named in game/zip_list.txt into the data folder's
 * BundleCache, and checks files, messages, view and callback after a set number of frames. The
 * fixture writes two small source files, helpers pack them below game/zips and write the list, and
 * then Start and Step do the work. State lies on disk and lasts for a whole test: once a run has
 * written unziped.txt, a later Start finishes at once without reading the list. A test that wants
 * another real run must take that marker away first.
 */
#include "ui/framework/unpack/UnzipAssetBundle.h"

#include <cstdlib>

#include "assets/archives/ZipArchive.h"
#include "engine/base/Files.h"
#include "engine/bundles/BundleArchive.h"
#include "engine/graphics/Bitmap.h"
#include "engine/text/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Text.h"
#include "support/Pixels.h"
#include "ui/framework/FrameworkTest.h"
#include "ui/framework/unpack/UnzipAssetBundleView.h"

namespace Halcyra {
namespace {

using namespace Vell;
using namespace Testing;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class UnzipAssetBundleTest : public FrameworkTest {
 protected:
  // The two files differ in content, so a read from the cache also tells which of them was
  // unpacked.
  UnzipAssetBundleTest() {
    folder.Write("files/AssetBundle/ui/a.bytes", "a");
    folder.Write("files/AssetBundle/ui/b.bytes", "b");
  }

  static bool HasText(const std::string& line, std::string_view part) { return line.find(part) != std::string::npos; }

  /// Runs a command in the test's folder, and tells whether it succeeded.
  bool Shell(std::string_view command) const {
    // The quotes keep the folder's path one word, `&&` skips the command if changing folder fails,
    // and the parentheses send the output of the whole command to /dev/null. Error output still
    // reaches the console.
    const std::string line = fmt::format("cd '{}' && export LC_ALL=C.UTF-8 && ({}) >/dev/null", folder.Path(), command);
    return std::system(line.c_str()) == 0;
  }

  /// Packs an archive into the game with the `zip` program, from paths below "files".
  void ZipIntoGame(const std::string& archive, const std::string& paths) const {
    // The zip program does not make the folder its archive goes into. The helper returns void
    // because ASSERT_TRUE leaves by a plain return, which ends the helper but not the calling
    // test.
    Files::CreateFolders(folder.Path("game/zips"));
    // Run from `files`, zip stores names such as AssetBundle/ui/a.bytes; the cache then holds that
    // file as ui/a.bytes, without the leading folder.
    ASSERT_TRUE(Shell(fmt::format("cd files && zip -r ../game/zips/{} {}", archive, paths)));
  }

  /// An archive with one entry of that name.
  void HoldingEntry(const std::string& archive, const std::string& name) const {
    Files::CreateFolders(folder.Path("game/zips"));
    // The entry's name is given apart from the file its bytes come from, so it can be one that no
    // packed file has, such as ui/../../escaped.
    const ZipArchive::Member member{name, folder.Path("files/AssetBundle/ui/a.bytes")};
    ZipArchive::Write(folder.Path("game/zips/" + archive), {&member, 1}, 0, "");
  }

  void List(std::string_view text) const { folder.Write("game/zip_list.txt", text); }

  // Without an argument the path ends in a slash, which a comparison with a logged folder has to
  // cut off.
  std::string Cache(std::string_view path = {}) const { return folder.Path("data/BundleCache/" + std::string(path)); }

  /// The "UILayer" of a screen-space canvas, as the loading screen has one.
  static void MakeUILayer() {
    GameObject& canvas = NewObject("Canvas");
    UI::RectTransform::Of(canvas);
    canvas.AddComponent<UI::Canvas>();
    GameObject& layer = NewObject("UILayer", &canvas.GetTransform());
    UI::RectTransform::Of(layer).SetAnchors({0, 0}, {1, 1});
  }

  std::vector<std::string> Infos() const {
    std::vector<std::string> lines;
    for (const std::string& line : infos) {
      // Without the time in front.
      const size_t start = line.find('[');
      // The tags come in two spellings, [UnzipAssetBundle] and [UnZipAllFile]. A line without a
      // bracket must be skipped, as substr would throw on npos.
      if (start != std::string::npos && (HasText(line, "Unzip") || HasText(line, "UnZip"))) {
        lines.push_back(line.substr(start));
      }
    }
    return lines;
  }

  // Counts the callbacks of all unpacks in a test, so a later expectation includes the earlier
  // runs.
  int finished = 0;
  const Action finish = [this] { ++finished; };
};

TEST_F(UnzipAssetBundleTest, TheListedArchivesUnpackTwoAFrameBehindThePictureAndThenAMarkerIsWritten) {
  ZipIntoGame("one.zip", "AssetBundle");
  ZipIntoGame("two.zip", "AssetBundle/ui/b.bytes");
  // Of these six lines the first three have the two fields that count. The third names one.zip
  // again, so two archives are queued, and the marker later holds "2".
  List(
      "zips/one.zip AssetBundle/ui/a.bytes\nzips/two.zip AssetBundle/ui/b.bytes\n"
      "zips/one.zip AssetBundle/ui/b.bytes\nzips/three.zip a b\nzips/three.zip\n\n");
  folder.Write("game/AgentAssets/loading_bg.png", Bitmap(4, 4, Color::Red).EncodePng());
  folder.Write(
      "game/AgentAssets/zipttf",
      BundleArchive::Pack({{"UnpackFont.ttc", Files::Read("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")}}));
  // The layer has to exist before Start, which looks for it when it opens the view.
  MakeUILayer();

  UnzipAssetBundle unpack;
  unpack.Start(finish);
  const UnzipAssetBundleView& view = unpack.View();
  ASSERT_TRUE(view.View());
  EXPECT_EQ(view.View()->GetTransform().Parent()->GetGameObject().Name(), "UILayer");
  EXPECT_EQ(view.ProgressText()->GetText(), "首次解压资源，请稍等【0%】（不消耗流量）");
  EXPECT_NE(view.ProgressText()->GetFont(), Font::Default());
  // Start makes the cache's folders but leaves the files to the frames that follow.
  EXPECT_FALSE(Files::Exists(Cache("ui/a.bytes")));
  EXPECT_TRUE(Files::FolderExists(Cache("ui")));

  Step();  // Both archives, behind the picture.
  EXPECT_EQ(Files::Read(Cache("ui/a.bytes")), "a");
  EXPECT_EQ(Files::Read(Cache("ui/b.bytes")), "b");
  EXPECT_EQ(view.ProgressText()->GetText(), "首次解压资源，请稍等【100%】（不消耗流量）");
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Red));
  EXPECT_EQ(finished, 0);
  EXPECT_FALSE(Files::Exists(Cache("unziped.txt")));

  Step();  // The pass after the last archive finishes.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Files::Read(Cache("unziped.txt")), "2");
  EXPECT_FALSE(view.View());
  Step();
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Black));
  EXPECT_THAT(Infos(), ElementsAre("[UnzipAssetBundle] Start CrateFolders: " + Cache().substr(0, Cache().size() - 1),
                                   "[UnzipAssetBundle] start unzip all file", "[UnZipAllFile] unzip succ"));

  // Once the marker is there, the list is not even read.
  List("zips/absent.zip ui/a.bytes\n");
  UnzipAssetBundle again;
  again.Start(finish);
  EXPECT_EQ(finished, 2);
  EXPECT_FALSE(again.View().View());
}

// Three starts finish without a Step: one with no list file, one with an empty list, one whose
// lines have one or three fields. No marker may come of this, or the later rounds would end at the
// marker instead of at their list.
TEST_F(UnzipAssetBundleTest, WithNothingListedTheCallbackComesAtOnce) {
  UnzipAssetBundle missing;
  missing.Start(finish);
  for (const char* list : {"", "zips/one.zip\nzips/one.zip a b\n"}) {
    List(list);
    UnzipAssetBundle unpack;
    unpack.Start(finish);
  }
  EXPECT_EQ(finished, 3);
  EXPECT_FALSE(Files::Exists(Cache("unziped.txt")));
}

TEST_F(UnzipAssetBundleTest, AFailedArchiveStopsTheUnpackForGoodUntilItStartsAgain) {
  ZipIntoGame("good.zip", "AssetBundle/ui/a.bytes");
  ZipIntoGame("last.zip", "AssetBundle/ui/b.bytes");
  List("zips/bad.zip ui/a.bytes\nzips/good.zip ui/a.bytes\nzips/last.zip ui/b.bytes\n");
  UnzipAssetBundle unpack;
  unpack.Start(finish);
  // Three frames would be enough for three archives, so the absence of a.bytes shows that good.zip
  // is not tried after bad.zip fails.
  Step(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad.zip"), HasSubstr("[UnZipAllFile] unzip fail zips/bad.zip")));
  EXPECT_FALSE(Files::Exists(Cache("ui/a.bytes")));
  EXPECT_FALSE(Files::Exists(Cache("unziped.txt")));
  EXPECT_EQ(finished, 0);

  // A second start queues each archive once.
  ZipIntoGame("bad.zip", "AssetBundle/ui/a.bytes");
  unpack.Start(finish);
  // At two archives a frame, three take two frames, and the callback comes in the pass after.
  Step(3);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Files::Read(Cache("unziped.txt")), "3");
}

TEST_F(UnzipAssetBundleTest, AHostileArchiveFailsAndWritesNothingOutsideTheCache) {
  // Seen from BundleCache, this name leads to data/escaped, and the next one to `escaped` in the
  // test's folder; both places are checked at the end.
  HoldingEntry("climbing.zip", "ui/../../escaped");
  HoldingEntry("absolute.zip", folder.Path("escaped"));
  HoldingEntry("plain.zip", "ui/a.bytes");
  std::string bytes = Files::Read(folder.Path("game/zips/plain.zip"));
  // A zip file keeps its directory at the end, so the first half has entries but no directory.
  folder.Write("game/zips/cut.zip", bytes.substr(0, bytes.size() / 2));
  // With -y zip stores the link itself instead of what it points to.
  ASSERT_TRUE(Shell("cd files && ln -s .. up && zip -y ../game/zips/link.zip up"));
  Shell("cd files && zip -P k7 ../game/zips/locked.zip AssetBundle/ui/a.bytes");

  // Where the listed path is the odd part, the archive is plain.zip, so that the failure can come
  // from the list alone.
  const std::pair<const char*, const char*> lists[] = {{"climbing", "zips/climbing.zip ui/a.bytes"},
                                                       {"absolute", "zips/absolute.zip ui/a.bytes"},
                                                       {"listed climbing", "zips/plain.zip ../escaped/a.bytes"},
                                                       {"listed absolute", "zips/plain.zip /tmp/a.bytes"},
                                                       {"cut", "zips/cut.zip ui/a.bytes"},
                                                       {"link", "zips/link.zip ui/a.bytes"},
                                                       {"password", "zips/locked.zip ui/a.bytes"},
                                                       {"missing", "zips/absent.zip ui/a.bytes"}};
  for (const auto& [why, list] : lists) {
    List(list);
    UnzipAssetBundle unpack;
    unpack.Start(finish);
    Step(2);
    // `Contains` allows for further error lines, which may differ from case to case.
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("[UnZipAllFile] unzip fail"))) << why;
    EXPECT_FALSE(Files::Exists(Cache("ui/a.bytes"))) << why;
  }
  EXPECT_FALSE(Files::Exists(folder.Path("escaped")));
  EXPECT_FALSE(Files::Exists(folder.Path("data/escaped")));
  EXPECT_EQ(finished, 0);
}

TEST_F(UnzipAssetBundleTest, WithoutItsPictureFontOrLayerTheUnpackStillRuns) {
  ZipIntoGame("one.zip", "AssetBundle/ui/a.bytes");
  List("zips/one.zip ui/a.bytes");
  {
    UnzipAssetBundle unpack;  // No "UILayer": no view, and no line about its files.
    unpack.Start(finish);
    EXPECT_FALSE(unpack.View().View());
    Step(2);
  }
  EXPECT_EQ(finished, 1);
  EXPECT_THAT(TakeErrors(), IsEmpty());

  // With the marker in place the next Start would finish at once and open no view.
  Files::Remove(Cache("unziped.txt"));
  MakeUILayer();
  UnzipAssetBundle unpack;
  unpack.Start(finish);
  EXPECT_THAT(TakeErrors(), ElementsAre("unzip bg not found:" + folder.Path("game/AgentAssets/loading_bg.png"),
                                        "unzip font not found :" + folder.Path("game/AgentAssets/zipttf")));
  ASSERT_TRUE(unpack.View().ProgressText());
  // Disposed before its first frame, the unpack must not call back, so the count stays at 1 from
  // the run above.
  unpack.Dispose();
  Step(3);
  EXPECT_EQ(finished, 1);
}

TEST_F(UnzipAssetBundleTest, ProgressIsInWholePercentWithHalvesToEven) {
  MakeUILayer();
  UnzipAssetBundleView view;
  view.SetProgress(1, 3);  // Nothing to show it yet.
  view.Open();
  TakeErrors();
  // 1/8 is 12.5 and goes down to the even 12, while 3/8 is 37.5 and goes up to the even 38.
  // Rounding halves up would give 13 for the first.
  const std::tuple<int, int, const char*> cases[] = {
      {1, 3, "33"}, {2, 3, "67"}, {1, 8, "12"}, {3, 8, "38"}, {3, 3, "100"}};
  for (const auto& [current, most, percent] : cases) {
    view.SetProgress(current, most);
    EXPECT_EQ(view.ProgressText()->GetText(), fmt::format("首次解压资源，请稍等【{}%】（不消耗流量）", percent));
  }
  view.Close();
  EXPECT_FALSE(view.View());
}

}  // namespace
}  // namespace Halcyra
