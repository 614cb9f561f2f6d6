/*
 * Checks the reading and writing of enciphered files, the scrambling of paths and the access to
 * packaged files. Paths and plain copies depend on the key that UseKey installs through Channel,
 * so calls made before it show the behaviour without a key. An EncryptStream is given its own key,
 * and loose scripts are recognised by a marker.
 */
#include "core/packaged/EncryptMgr.h"
#include "core/packaged/EncryptStream.h"
#include "core/packaged/StreamingAssets.h"
#include "core/packaged/WordLibrary.h"
#include "core/scripts/Encrypter.h"
#include "core/startup/Channel.h"
#include "engine/application/Settings.h"
#include "engine/base/FileStream.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "support/EngineTest.h"

namespace {

using namespace Halcyra;
using namespace Vell;

class EncryptionTest : public Testing::EngineTest {
 protected:
  static void UseKey(const char* key) {
    // Only the pointer is captured, so the text must outlive later calls, as string literals do.
    // InitEncryptKey has to follow for the new key to take effect.
    Channel::Instance().encryptKey = [key] { return key; };
    EncryptMgr::InitEncryptKey();
  }
};

TEST_F(EncryptionTest, PathsAreScrambledOnlyWithAKey) {
  EXPECT_EQ(EncryptMgr::GetEncryptPath("/a//b/"), "/a//b/");
  Settings::Set("scrambleWords", Json::Parse(R"("w0,w1,w2,w3,w4,w5")", "test"));
  // The key is a list of byte values, here 1 and 2, applied in turn.
  UseKey("1,2");
  // "abcdefgh" enciphers to 60 60 62 66 64 64 66 6A, and 0x626266 + 0x62666A leaves 4 when divided by 6.
  EXPECT_EQ(EncryptMgr::GetEncryptPath("/abc//abcdefgh/"), "/abc_abc/w4_abcdefgh");
  // A short segment is prefixed with itself instead of a word from the library.
  EXPECT_EQ(EncryptMgr::GetEncryptPath("ab\x01\x02"), "ab\x01\x02_ab\x01\x02");
  // INT32_MIN leaves -2 when divided by the 6 words, and the sign is dropped to get an index.
  EXPECT_EQ(WordLibrary::GetEnWord(INT32_MIN), "w2");

  // This scrambles to the same result as "/abc//abcdefgh/" did, and two sources for one path are
  // logged as an error.
  EncryptMgr::GetEncryptPath("/abc/abcdefgh");
  EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("GetEncryptPath calc new path error!")));
  EncryptMgr::SetIsEncryptPath(false);
  EXPECT_EQ(EncryptMgr::GetEncryptPath("abc"), "abc");
  // An entry must be a number from 0 to 255, and empty entries are refused too.
  for (const char* key : {"256", "1,,2", "-1", "x"}) EXPECT_THROW(UseKey(key), Error) << key;
}

TEST_F(EncryptionTest, AStreamIsKeyedByPositionWhateverThePieces) {
  const std::string path = folder.Path("data/secret");
  const std::string plain = "aaaaa";
  {
    EncryptStream out(path, FileMode::CreateNew, FileAccess::Write, FileShare::None, 2, false);
    out.SetEncryptKey("\x01\x02\x03");
    // The third argument is a count: two bytes and then three make one run of five, and the key
    // must not start over with the second call.
    out.Write(plain, 0, 2);
    out.Write(plain, 1, 3);
    EXPECT_EQ(plain, "aaaaa");  // The caller's array stays plain.
    out.Close();
  }
  // "a" is 0x61, and XOR with 1, 2 and 3 gives "`", "c" and "b", after which the key repeats.
  EXPECT_EQ(Files::Read(path), "`cb`c");
  {
    // Appending goes on from the file's end, keyed by the places there.
    EncryptStream more(path, FileMode::Append);
    more.SetEncryptKey("\x01\x02\x03");
    more.Write(std::string_view("aa"), 0, 2);
  }
  // Places 5 and 6 take the key's third and first bytes, which add "b" and "`".
  EXPECT_EQ(Files::Read(path), "`cb`cb`");

  EncryptStream in(path, FileMode::Open, FileAccess::Read);
  in.SetEncryptKey("\x01\x02\x03");
  std::string buffer = "---------";
  // The second argument is the offset in the buffer. The reads take 1, 5 and the last 1 of the
  // seven bytes, and the dashes between them must survive.
  EXPECT_EQ(in.Read(buffer, 2, 1), 1);
  EXPECT_EQ(in.Read(buffer, 4, 5), 5);
  EXPECT_EQ(in.Read(buffer, 0, 9), 1);
  EXPECT_EQ(in.Read(buffer, 0, 9), 0);
  EXPECT_EQ(buffer, "a-a-aaaaa");
  // Offset 5 plus 5 bytes exceeds the buffer's 9, which is an error even at the file's end.
  EXPECT_THROW(in.Read(buffer, 5, 5), Error);
}

TEST_F(EncryptionTest, PlainCopiesAreWrittenOnceAndOnlyOfPackagedFiles) {
  const std::string path = folder.Write("game/agent/logo", "`c");
  folder.Write("outside", "x");
  EXPECT_EQ(EncryptMgr::DecryptAgentAssets(path), "");
  UseKey("1,2");
  const std::string copy = EncryptMgr::DecryptAgentAssets(path);
  EXPECT_EQ(copy, folder.Path("data/AgentAssets/agent/logo"));
  folder.Write("game/agent/logo", "changed");
  // An existing copy counts as success and is not refreshed, so it keeps the content from before
  // the change.
  EXPECT_TRUE(EncryptMgr::DecryptAssetBundle(path, copy));
  EXPECT_EQ(Files::Read(copy), "aa");
  EXPECT_EQ(EncryptMgr::DecryptAgentAssets(folder.Path("game/../outside")), "");
  EXPECT_EQ(EncryptMgr::ReadEncryptFile(path + "-missing"), "");
}

TEST_F(EncryptionTest, LooseScriptsNeedTheMarkerAndABody) {
  const std::string script(20, ' ');
  const std::string file = Encrypter::Encrypt(script);
  EXPECT_EQ(file.substr(0, 5), "\x4A\xDF\x92\xECh");
  // The file is 4 marker bytes and 20 of body, and equal characters 15 places apart encipher
  // alike.
  EXPECT_EQ(file.substr(4, 5), file.substr(19));
  EXPECT_EQ(Encrypter::Decrypt(file), script);
  // Text without the marker, or with nothing after it, comes back unchanged.
  EXPECT_EQ(Encrypter::Decrypt(script), script);
  EXPECT_EQ(Encrypter::Decrypt(file.substr(0, 4)), file.substr(0, 4));
}

TEST_F(EncryptionTest, PackagedFilesAreReadWholeAndListedOnce) {
  folder.Write("game/text/a.txt", "仙途");
  folder.Write("outside", "x");
  EXPECT_EQ(StreamingAssets::ReadAllText("text/a.txt"), "仙途");
  EXPECT_TRUE(StreamingAssets::Existed("text/a.txt"));
  folder.Write("game/text/b.txt", "");
  // b.txt was added after the first question, and the files are listed only once.
  EXPECT_FALSE(StreamingAssets::Existed("text/b.txt"));
  EXPECT_FALSE(StreamingAssets::Existed("../outside"));
  EXPECT_THROW(StreamingAssets::ReadAllText("../outside"), Error);
  EXPECT_THROW(StreamingAssets::ReadAllText("text/none.txt"), Error);
}

}  // namespace
