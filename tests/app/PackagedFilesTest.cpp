#include "core/packaged/EncryptStream.h"
#include "core/startup/Channel.h"
#include "engine/base/Files.h"
#include "platform/android/AssetManagerBridge.h"
#include "platform/host/JavaBridge.h"
#include "support/client/ClientTest.h"

namespace {

using namespace Halcyra;
using namespace Vell;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PackagedFilesTest : public Testing::ClientTest {};

TEST_F(PackagedFilesTest, AGameReadsItsPackagedFilesThroughTheAssetManager) {
  const std::string text = std::string("仙途\0\xFF", 8) + std::string(70000, 'x');
  Start({{"packaged/text/greeting.txt", text}});
  EXPECT_EQ(Eval<std::string>("StreamingAssets.ReadAllText('text/greeting.txt')"), text);
  EXPECT_TRUE(Eval<bool>("StreamingAssets.Existed('text/greeting.txt')"));
  // The folder was listed once: what arrives later is not seen in this run.
  folder.Write("game/text/later.txt", "");
  EXPECT_FALSE(Eval<bool>("StreamingAssets.Existed('text/later.txt')"));
  EXPECT_THAT(ErrorOf("StreamingAssets.ReadAllText('text/none.txt')"),
              HasSubstr("java.io.FileNotFoundException: text/none.txt"));
  EXPECT_THAT(ErrorOf("StreamingAssets.ReadAllText('../game/text/greeting.txt')"),
              HasSubstr("is no path inside the package"));
  EXPECT_TRUE(AssetManagerBridge::HasAssetManager());
}

TEST_F(PackagedFilesTest, WithoutTheAssetManagerReadsFailAndTheCauseIsLogged) {
  Pack({{"packaged/text/greeting.txt", "hello"}});
  JavaClass::Register(AssetManagerBridge::PlayerClassName);  // One without an activity, in place of the desktop's.
  Launch();
  Step();
  EXPECT_THAT(ErrorOf("StreamingAssets.ReadAllText('text/greeting.txt')"),
              HasSubstr("There is no asset manager to read the packaged file text/greeting.txt"));
  EXPECT_FALSE(Eval<bool>("StreamingAssets.Existed('text/greeting.txt')"));
  EXPECT_THAT(TakeErrors(), ElementsAre("Can not get method: currentActivity"));
}

TEST_F(PackagedFilesTest, TheEditionForThePCReadsPlainFiles) {
  Pack({{"packaged/text/greeting.txt", "hello"}, {"game.json", R"({"edition": "windows"})"}});
  // A Java side without an activity, which a read through the asset manager would log.
  JavaClass::Register(AssetManagerBridge::PlayerClassName);
  Launch();
  Step();
  EXPECT_EQ(Eval<std::string>("StreamingAssets.ReadAllText('text/greeting.txt')"), "hello");
  EXPECT_TRUE(Eval<bool>("StreamingAssets.Existed('text/greeting.txt')"));
}

TEST_F(PackagedFilesTest, AnEncipheredPackagedFileIsReadAndCopiedPlain) {
  const std::string plain = "local secret = '仙途'\n" + std::string(5000, '-');
  std::string enciphered = plain;
  ApplyKey(enciphered, "\x07\xC8\x21");
  Start({{"packaged/agent/secret.lua", enciphered}});
  Channel::Instance().encryptKey = [] { return "7,200,33"; };
  Run("EncryptMgr.InitEncryptKey() path = Vell.Application.DataPath .. '/agent/secret.lua'");
  EXPECT_EQ(Eval<std::string>("EncryptMgr.ReadEncryptFile(path)"), plain);
  const std::string copy = Eval<std::string>("EncryptMgr.DecryptAgentAssets(path)");
  EXPECT_EQ(copy, folder.Path("data/AgentAssets/agent/secret.lua"));
  EXPECT_EQ(Files::Read(copy), plain);
}

}  // namespace
