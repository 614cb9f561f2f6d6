/*
 * Tests reading and listing packaged files through the Java asset manager. The first test uses the
 * real desktop host over files on disk, and the others build small Java objects by hand.
 * PlayerWithStreams links them as the bridge looks them up: player class, currentActivity,
 * getAssets, open, then the stream. Its methods write their names into calls, so a test can check
 * the order of reads and the final close.
 */
#include "platform/android/AssetManagerBridge.h"

#include "platform/Register.h"
#include "platform/host/DesktopJavaHost.h"
#include "platform/host/JavaBridge.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

using namespace testing;

class AssetManagerBridgeTest : public Testing::EngineTest {
 protected:
  AssetManagerBridgeTest() { RegisterPlatform(); }

  /// A player class whose activity's asset manager opens streams with these methods, and notes their calls.
  void PlayerWithStreams(std::function<JavaValue(const std::string& method, const JavaArgs& args)> stream) {
    auto assetManager = std::make_shared<JavaObject>("test.AssetManager");
    assetManager->Define("open", [this, stream](const JavaArgs&) {
      auto opened = std::make_shared<JavaObject>("test.Stream");
      // The lambdas keep the method name as a pointer. That holds after the loop because the names
      // are string literals, which live as long as the program.
      for (const char* method : {"available", "read", "close"}) {
        opened->Define(method, [this, stream, method](const JavaArgs& args) {
          // Noted before the stream's own code runs, so a method that throws is still in the list.
          calls.emplace_back(method);
          return stream(method, args);
        });
      }
      return JavaValue(opened);
    });
    auto activity = std::make_shared<JavaObject>("test.Activity");
    activity->Define("getAssets", [assetManager](const JavaArgs&) { return JavaValue(assetManager); });
    JavaClass::Register(AssetManagerBridge::PlayerClassName)->SetField("currentActivity", activity);
  }

  std::vector<std::string> calls;
};

TEST_F(AssetManagerBridgeTest, TheDesktopHostReadsAndListsThePackedGame) {
  InstallDesktopJavaHost();
  std::string bytes(100000, '\0');
  // Seven is odd, so the low byte takes all 256 values before it repeats, including zero and
  // values above 127. For example, index 37 gives 259, which is stored as 3.
  for (size_t at = 0; at < bytes.size(); ++at) bytes[at] = static_cast<char>(at * 7);
  folder.Write("game/media/clip.bin", bytes);
  folder.Write("game/media/deep/list.txt", "仙途");
  // Lies beside the game folder, not in it, as the target for the path that climbs out with "../".
  folder.Write("outside.txt", "x");

  EXPECT_EQ(AssetManagerBridge::ReadAllBytes("media/clip.bin"), bytes);
  EXPECT_EQ(AssetManagerBridge::ReadAllBytes("media/deep/list.txt"), "仙途");
  EXPECT_THAT(AssetManagerBridge::List("media"), ElementsAre("clip.bin", "deep"));
  EXPECT_THAT(AssetManagerBridge::List(""), Contains("media"));
  // A missing folder, a climb out of the game and a plain file all list as empty and do not throw.
  for (const char* dir : {"none", "../", "media/clip.bin"}) EXPECT_THAT(AssetManagerBridge::List(dir), IsEmpty());
  // These are a missing file, a folder, a climb out and an absolute path. Each must fail as not
  // found, with the path exactly as it was asked for.
  for (const char* path : {"media/none", "media", "../outside.txt", "/etc/hostname"}) {
    EXPECT_THAT([&] { AssetManagerBridge::ReadAllBytes(path); },
                ThrowsMessage<JavaError>(HasSubstr(std::string("java.io.FileNotFoundException: ") + path)));
  }
  EXPECT_TRUE(AssetManagerBridge::HasAssetManager());
}

TEST_F(AssetManagerBridgeTest, AStreamIsReadToItsEndAndAlwaysClosed) {
  // It tells nothing of its size and gives three bytes at a time, as a compressed asset may.
  auto left = std::make_shared<std::string>("abcdefgh");
  PlayerWithStreams([left](const std::string& method, const JavaArgs& args) -> JavaValue {
    // The zero must not be taken for an empty file: eight bytes are still to come.
    if (method == "available") return int32_t{0};
    if (method != "read") return {};
    // As in Java's InputStream, -1 marks the end, and a short count does not.
    if (left->empty()) return int32_t{-1};
    const size_t count = std::min<size_t>(3, left->size());
    // Copies up to 3 bytes straight into the caller's array, so the reader must offer room for
    // that many even though available said 0.
    std::copy_n(left->begin(), count, args.Get<JavaBytes>(0)->begin());
    left->erase(0, count);
    return static_cast<int32_t>(count);
  });
  EXPECT_EQ(AssetManagerBridge::ReadAllBytes("any"), "abcdefgh");
  // Eight bytes at three a time come as 3, 3 and 2, and a fourth read returns the -1 that ends the
  // loop.
  EXPECT_THAT(calls, ElementsAre("available", "read", "read", "read", "read", "close"));

  calls.clear();
  Renew();
  PlayerWithStreams([](const std::string& method, const JavaArgs&) -> JavaValue {
    // The failure comes in the middle of reading, after the stream is open, so the close must
    // happen on the way out of the exception.
    if (method == "read") throw JavaError("java.io.IOException: broken");
    return method == "available" ? JavaValue(int32_t{4}) : JavaValue();
  });
  EXPECT_THAT([] { AssetManagerBridge::ReadAllBytes("any"); }, ThrowsMessage<JavaError>(HasSubstr("broken")));
  EXPECT_THAT(calls, ElementsAre("available", "read", "close"));
}

TEST_F(AssetManagerBridgeTest, AMissingActivityOrAssetManagerIsLoggedOnceAndReadsFail) {
  const auto activity = [](std::function<void(JavaObject&)> define) {
    auto made = std::make_shared<JavaObject>("test.Activity");
    define(*made);
    return JavaValue(made);
  };
  // The cases go one link further each time: no player class, no field, a null activity, an
  // activity without getAssets, and a getAssets that returns null. The first three share one error
  // and the last two the other.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[] {}, "Can not get method: currentActivity"},
      {[] { JavaClass::Register(AssetManagerBridge::PlayerClassName); }, "Can not get method: currentActivity"},
      {[] { JavaClass::Register(AssetManagerBridge::PlayerClassName)->SetField("currentActivity", JavaValue()); },
       "Can not get method: currentActivity"},
      {[&] {
         JavaClass::Register(AssetManagerBridge::PlayerClassName)
             ->SetField("currentActivity", activity([](JavaObject&) {}));
       },
       "Can not get assetManager."},
      {[&] {
         JavaClass::Register(AssetManagerBridge::PlayerClassName)
             ->SetField("currentActivity", activity([](JavaObject& made) {
                          // A typed null object, unlike the plain empty JavaValue used for the
                          // null activity above.
                          made.Define("getAssets",
                                      [](const JavaArgs&) { return JavaValue(std::shared_ptr<JavaObject>()); });
                        }));
       },
       "Can not get assetManager."},
  };
  for (const auto& [javaSide, error] : cases) {
    // Each case starts afresh, so an activity or a logged error from the case before cannot hide
    // the one expected here.
    Renew();
    javaSide();
    EXPECT_THAT(AssetManagerBridge::List(""), IsEmpty());
    EXPECT_THAT([] { AssetManagerBridge::ReadAllBytes("a.txt"); },
                ThrowsMessage<Vell::Error>(HasSubstr("There is no asset manager to read the packaged file a.txt")));
    EXPECT_FALSE(AssetManagerBridge::HasAssetManager());
    // List, ReadAllBytes and HasAssetManager have all needed the asset manager by now, yet exactly
    // one error may be logged.
    EXPECT_THAT(TakeErrors(), ElementsAre(error));
  }
}

}  // namespace
}  // namespace Halcyra
