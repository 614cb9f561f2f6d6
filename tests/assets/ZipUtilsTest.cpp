/*
 * Checks ZipUtils against other zip programs in both directions: archives it writes are read by
 * Info-ZIP and Python, and archives from Info-ZIP are unpacked by it. The fixture lays out one
 * small tree with an empty file, an empty folder and a non-ASCII name, and comparisons are made
 * with diff between that tree and the output folder. The later tests feed it bad arguments,
 * harmful entry names and entries beyond the set limits, and look at what is left on disk.
 */
#include "assets/archives/ZipUtils.h"

#include <cstdlib>

#include "assets/archives/ZipArchive.h"
#include "engine/application/Settings.h"
#include "engine/base/Json.h"
#include "support/assets/AssetTest.h"

namespace Halcyra {
namespace {

using namespace Vell;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class ZipUtilsTest : public Testing::AssetTest {
 protected:
  ZipUtilsTest() {
    // The long run of one letter shrinks well when compressed, and the ending shows that the tail
    // arrives too.
    folder.Write("tree/地图/第一关.txt", std::string(200000, 'a') + "end");
    folder.Write("tree/level.bytes", "level");
    folder.Write("tree/blank", "");
    Files::CreateFolders(folder.Path("tree/empty"));
    Files::CreateFolders(out);
    SetGlobal("root", folder.Path());
  }

  /// Runs a command in the test's folder, and tells whether it succeeded.
  bool Shell(std::string_view command) const {
    // The UTF-8 locale lets the tools handle the non-ASCII names, and the parentheses make the
    // redirection cover a whole chain of commands. The folder's path must hold no single quote.
    const std::string line = fmt::format("cd '{}' && export LC_ALL=C.UTF-8 && ({}) >/dev/null", folder.Path(), command);
    return std::system(line.c_str()) == 0;
  }

  const std::string out = folder.Path("out");
};

TEST_F(ZipUtilsTest, UnzipReadsWhatScriptsPack) {
  Settings::Set("zipPassword", "k7");
  // The doubled backslashes reach Lua as written and become single ones there, so a path with
  // backslashes is covered as well. Given no name, level.bytes becomes level.zip; level 0 stores
  // the blank file without compression.
  Run(R"(ZipUtils.ZipDirectory(root .. "/tree/", root, "", function() packed = true end, true)
         assert(packed)
         ZipUtils.ZipFile(root .. "\\tree\\level.bytes", root)
         ZipUtils.ZipFile(root .. "/tree/blank", root, "stored", nil, 0)
         ZipUtils.ZipDirectory(root .. "/tree/empty", root)
         ZipUtils.UnZip(root .. "/empty.zip", root .. "/out"))");
  // A wrong password has to fail, or the archive would not really be encrypted.
  EXPECT_FALSE(Shell("unzip -tq -P wrong tree.zip 2>&1"));
  // The empty folder is removed before the comparison because packing leaves it out, and diff
  // would report it.
  EXPECT_TRUE(Shell("unzip -P k7 tree.zip -d out && rmdir tree/empty && diff -r tree out"));
  EXPECT_TRUE(Shell("unzip -p level.zip level.bytes | cmp - tree/level.bytes && unzip -t stored.zip"));
}

TEST_F(ZipUtilsTest, ScriptsReadWhatZipPacks) {
  // Info-ZIP records folders as entries, so here the empty one comes back and the trees match
  // without removing it.
  ASSERT_TRUE(Shell("cd tree && zip -r -P k7 ../locked.zip . && zip -r ../plain.zip ."));
  Run(R"(ZipUtils.UnZip(root .. "/locked.zip", root .. "/out", function() done = true end, "k7"); assert(done))");
  EXPECT_TRUE(Shell("diff -r tree out"));

  folder.Write("out/level.bytes", "mine");
  Files::Remove(out + "/blank");
  // With the last argument false, a file already in place keeps its content and only missing ones
  // are written.
  ZipUtils::UnZip(folder.Path("plain.zip"), out, {}, "", false);
  EXPECT_EQ(Files::Read(out + "/level.bytes"), "mine");
  EXPECT_TRUE(Files::Exists(out + "/blank"));
}

TEST_F(ZipUtilsTest, EncryptedArchivesOfOldAndNewFilesOpenInEveryReader) {
  // The traditional cipher checks the password against the entry's time or its CRC, whichever the writer chose.
  Settings::Set("zipPassword", "k7");
  // The dates cover an old file, a recent one and one from 1975, before 1980, the first year a zip
  // timestamp can hold.
  ASSERT_TRUE(
      Shell("touch -d '2001-02-03 04:05:06' tree/level.bytes && touch -d '1975-01-01' tree/blank && "
            "touch -d '3 hours ago' tree/地图/第一关.txt"));
  ZipUtils::ZipDirectory(folder.Path("tree"), folder.Path(), "", {}, true);
  ZipUtils::ZipFile(folder.Path("tree/level.bytes"), folder.Path(), "", {}, 9, 7, true);
  // testzip returns the name of the first bad entry, or None when all can be read, so the exit
  // code is 0 only for a good archive.
  const std::string python =
      "python3 -c 'import sys, zipfile; archive = zipfile.ZipFile(sys.argv[1]); "
      "archive.setpassword(b\"k7\"); sys.exit(archive.testzip() is not None)' ";
  for (const std::string archive : {"tree.zip", "level.zip"}) {
    EXPECT_TRUE(Shell("unzip -tq -P k7 " + archive)) << archive;
    EXPECT_TRUE(Shell(python + archive)) << archive;
    // The packed file is dated 2001, so finding today's date shows that entries carry the time of
    // packing.
    EXPECT_TRUE(Shell("unzip -l " + archive + " level.bytes | grep -q \" $(date +%F) \"")) << "dated now: " << archive;
  }
  ZipUtils::UnZip(folder.Path("tree.zip"), out, {}, "k7");
  EXPECT_TRUE(Shell("rmdir tree/empty && diff -r tree out"));

  // Info-ZIP writes sizes into the local headers of a file that it can seek in, and after the data of a stream.
  ASSERT_TRUE(Shell("cd tree && zip -r -P k7 ../seeking.zip . && zip -r -P k7 - . > ../streamed.zip"));
  for (const std::string archive : {"seeking", "streamed"}) {
    // Emptying the output folder keeps files of the earlier pass from hiding ones that this
    // archive failed to deliver.
    ASSERT_TRUE(Shell("rm -r out && mkdir out"));
    ZipUtils::UnZip(folder.Path(archive + ".zip"), out, {}, "k7");
    EXPECT_TRUE(Shell("diff -r tree out")) << archive;
  }
}

TEST_F(ZipUtilsTest, AnArchiveInsideItsTreeIsLeftOut) {
  // On the second pass tree.zip already lies in the folder being packed, and it must not become an
  // entry of itself.
  for (int time = 0; time < 2; ++time) ZipUtils::ZipDirectory(folder.Path("tree"), folder.Path("tree"));
  ZipUtils::UnZip(folder.Path("tree/tree.zip"), out);
  EXPECT_THAT(Files::List(out), ElementsAre("blank", "level.bytes", "地图/第一关.txt"));
}

TEST_F(ZipUtilsTest, BadArgumentsRaiseAndTouchNothing) {
  folder.Write("tree/self.zip", "precious");
  // Each row pairs a call with a part of the error it must raise. Level 10 is one above the 9
  // accepted earlier, and blank, which has no extension, needs a name where level.bytes did not.
  const std::pair<const char*, const char*> cases[] = {
      {R"(ZipFile("absent", root))", "指定要压缩的文件: absent 不存在!"},
      {R"(ZipDirectory("absent", root))", "指定的目录: absent 不存在!"},
      {R"(UnZip(root .. "/tree/self.zip", "absent"))", "指定的目录: absent 不存在!"},
      {R"(ZipFile(root .. "/tree/self.zip", root .. "/tree"))", "into itself"},
      {R"(ZipFile(root .. "/tree/blank", root .. "/out"))", "needs a name"},
      {R"(ZipFile(root .. "/tree/blank", root .. "/out", "x", nil, 10))", "level"},
      {R"(ZipFile(root .. "/tree/blank", root .. "/out", "x", nil, 5, 0))", "block size"},
      {R"(ZipFile(root .. "/tree/blank", root .. "/out/absent", "x"))", "Cannot write"},
      {R"(ZipDirectory(root .. "/tree", root .. "/out", "", nil, true))", "zipPassword"}};
  for (const auto& [call, text] : cases) EXPECT_THAT(ErrorOf(std::string("ZipUtils.") + call), HasSubstr(text));
  EXPECT_EQ(Files::Read(folder.Path("tree/self.zip")), "precious");
  EXPECT_THAT(Files::List(out), IsEmpty());
}

TEST_F(ZipUtilsTest, AHostileArchiveRaisesAndWritesNothing) {
  // Writes an archive with one entry whose name is free to choose. Level 0 stores the content as
  // it is, so the word "level" can be found in the archive's bytes.
  const auto holding = [&](const std::string& archive, const std::string& name) {
    const ZipArchive::Member member{name, folder.Path("tree/level.bytes")};
    ZipArchive::Write(folder.Path(archive), {&member, 1}, 0, "");
  };
  // From the output folder this name climbs one step too far. It, the absolute path and the path
  // through the door link all aim at the same "escaped" file beside that folder.
  holding("climbing.zip", "a/../../escaped");
  holding("absolute.zip", folder.Path("escaped"));
  holding("through.zip", "door/escaped");
  holding("sound.zip", "file");
  std::string bytes = Files::Read(folder.Path("sound.zip"));
  // The index of a zip lies at its end, so half an archive has lost it.
  folder.Write("cut.zip", bytes.substr(0, bytes.size() / 2));
  // The entry is called "file", so the first "level" is its data; changing one letter makes the
  // data disagree with the stored checksum.
  folder.Write("altered.zip", bytes.replace(bytes.find("level"), 1, "L"));
  // The -y option packs the link itself and not what it points to. Moved into the output folder as
  // door, the link points to the folder above.
  ASSERT_TRUE(Shell("ln -s .. up && zip -y link.zip up && zip -j -P k7 locked.zip tree/level.bytes && mv up out/door"));

  for (const std::string name : {"climbing", "absolute", "through", "cut", "altered", "link", "locked", "absent"}) {
    const Action never = [] { ADD_FAILURE(); };
    EXPECT_THROW(ZipUtils::UnZip(folder.Path(name + ".zip"), out, never, "wrong"), Error) << name;
  }
  EXPECT_FALSE(Files::Exists(folder.Path("escaped")));
  // Removing door takes away only the link, and rmdir succeeds only on an empty folder, which
  // proves that nothing was written.
  EXPECT_TRUE(Shell("rm out/door && rmdir out"));
}

/// Archives made by Info-ZIP from files of zeros: an entry beyond its bound, an archive beyond its total, and an
/// entry that inflates to more than it declares. Each raises, is logged, and leaves no cut file.
TEST_F(ZipUtilsTest, AnArchiveThatInflatesBeyondItsBoundsRaisesAndLeavesNoCutFile) {
  // The limits are 2097152 bytes for an entry and 1048576 for an archive. The 3145728 zeros break
  // the first; two files of 614400 make 1228800 and break only the second.
  Settings::Set("archiveEntryLimit", 2 << 20);
  Settings::Set("archiveTotalLimit", 1 << 20);
  ASSERT_TRUE(
      Shell("head -c 3M /dev/zero > zeros && zip -q bomb.zip zeros && "
            "head -c 600K /dev/zero > a && cp a b && zip -q pair.zip a b && "
            "head -c 100K /dev/zero > small && zip -q small.zip small"));
  EXPECT_LT(Files::Read(folder.Path("bomb.zip")).size(), 10000U);
  // The central directory's record of the entry's size, after its signature, shrunk to 1000 bytes.
  std::string lying = Files::Read(folder.Path("small.zip"));
  const size_t central = lying.find("PK\1\2");
  ASSERT_NE(central, std::string::npos);
  // E8 03 is 1000 with the low byte first. The length is given because the text holds zero bytes,
  // at which it would otherwise end.
  lying.replace(central + 24, 4, std::string("\xE8\x03\0\0", 4));
  folder.Write("lying.zip", lying);

  const Action never = [] { ADD_FAILURE(); };
  // Returns an empty text when nothing is thrown, so a missing error fails the substring checks.
  const auto raised = [&](const std::string& name) {
    try {
      ZipUtils::UnZip(folder.Path(name), out, never);
    } catch (const Error& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  EXPECT_THAT(raised("bomb.zip"), HasSubstr("says it holds 3145728 bytes, more than the 2097152 allowed"));
  EXPECT_THAT(raised("pair.zip"), HasSubstr("more than the 1048576 bytes allowed"));
  EXPECT_THAT(raised("lying.zip"), HasSubstr("inflates to more than the 1000 bytes it says it holds"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'zeros'"), HasSubstr("pair.zip"), HasSubstr("'small'")));
  EXPECT_THAT(Files::List(out), ElementsAre("a")) << "only the whole entry before the total was reached";
  EXPECT_EQ(Files::Read(folder.Path("out/a")).size(), 600U << 10);

  // The doubled total admits the 1228800 bytes, so the archive refused above now unpacks in full.
  Settings::Set("archiveTotalLimit", 2 << 20);
  bool done = false;
  ZipUtils::UnZip(folder.Path("pair.zip"), out, [&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_THAT(Files::List(out), ElementsAre("a", "b"));
}

}  // namespace
}  // namespace Halcyra
