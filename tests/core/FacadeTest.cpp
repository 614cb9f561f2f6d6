/*
 * Drives the static helpers that the game's scripts use, some calls straight from C++ and some
 * through Lua with Eval, Run and ErrorOf. The fixture registers the core before each test body, so
 * the Lua names are bound by the time a script runs. Values cross in both directions: a test often
 * writes on one side and reads on the other, which checks the binding and the helper at once.
 * Scene objects reach a script as global references, and files live in the fixture's folder.
 */
#include <filesystem>
#include <fstream>

#include "core/Register.h"
#include "core/facade/ApplicationBrightness.h"
#include "core/facade/Digests.h"
#include "core/facade/PlayerPrefHelper.h"
#include "core/facade/UtilVx.h"
#include "core/names/ObjectNameMgr.h"
#include "core/text/StringUtil.h"
#include "engine/application/Preferences.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Texture2D.h"
#include "support/lua/ScriptTest.h"

namespace Halcyra {
namespace {

using namespace testing;

class FacadeTest : public Testing::ScriptTest {
 protected:
  // The test framework builds a new fixture object for each test, so registration runs again every
  // time and has to bear the repeat.
  FacadeTest() { RegisterCore(); }
};

TEST_F(FacadeTest, StringsCountSixteenBitUnitsAndACutPairBecomesAReplacement) {
  // "a", a character outside the basic plane (two units), "é" (one unit, two bytes), "z".
  const std::string text = "a\xF0\x9F\x98\x80\xC3\xA9z";
  // Counts 16-bit units, not bytes or characters: 1 + 2 + 1 + 1 = 5, while the UTF-8 text is 8
  // bytes long.
  EXPECT_EQ(StringUtil::GetCharacterCount(text), 5);
  EXPECT_EQ(StringUtil::Substring(text, 1, 2), "\xF0\x9F\x98\x80");
  // Start 2 falls between the two halves of the pair. The half that is left cannot be written as
  // UTF-8, so it comes out as U+FFFD (EF BF BD), followed by the whole "é".
  EXPECT_EQ(StringUtil::Substring(text, 2, 2), "\xEF\xBF\xBD\xC3\xA9");
  // A start equal to the length is valid as long as nothing is asked for. Start 6 with length 0 is
  // refused below.
  EXPECT_EQ(StringUtil::Substring(text, 5, 0), "");
  // The index is in units as well: "é" follows one unit for "a" and two for the pair, so it is 3
  // and not its byte offset 5.
  EXPECT_EQ(StringUtil::LastIndexOf(text, "\xC3\xA9"), 3);
  EXPECT_EQ(StringUtil::LastIndexOf("abab", "ab"), 2);
  EXPECT_EQ(StringUtil::LastIndexOf(text, "q"), -1);
  // In turn: a negative start, an end past the text (0 + 6 > 5), a start past the text even for no
  // units, a negative length, and a valid start whose end is one too far (3 + 3 = 6).
  for (const auto& [start, length] : {std::pair{-1, 1}, {0, 6}, {6, 0}, {4, -1}, {3, 3}}) {
    EXPECT_THROW(StringUtil::Substring(text, start, length), Vell::Error) << start << ", " << length;
  }
  EXPECT_THAT(ErrorOf("StringUtil.Substring('abc', 2, 5)"), HasSubstr("outside"));
  // The doubled backslashes keep the escapes for Lua to decode, so the script itself builds the
  // four bytes.
  EXPECT_EQ(Eval<int>("StringUtil.GetCharacterCount('\\xF0\\x9F\\x98\\x80')"), 2);
}

TEST_F(FacadeTest, DigestsGiveTheStandardValues) {
  // The number is the first four bytes of the digest read as a little-endian integer: 90 01 50 98
  // becomes 0x98500190, which is 2555380112.
  EXPECT_EQ(MD5::GetMD5FromString("abc"), 2555380112U);
  EXPECT_EQ(Eval<std::string>("MD52.GetMD5('abc')"), "900150983cd24fb0d6963f7d28e17f72");
  // Read as 64 bits because the value is above 2147483647, the largest signed 32-bit integer.
  EXPECT_EQ(Eval<int64_t>("MD5.GetMD5FromString('abc')"), 2555380112);

  const std::filesystem::path file = folder.Path("abc.txt");
  // The temporary stream is closed at the end of the statement, so the bytes are in the file
  // before it is hashed.
  std::ofstream(file, std::ios::binary) << "abc";
  EXPECT_EQ(MD5::GetMD5FromFile(file.string()), 2555380112U);
  // A read-only file is read all the same. Rights that ignore the mode may still be refused a system file.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  EXPECT_EQ(Eval<int64_t>("MD5.GetMD5FromFile('" + file.string() + "')"), 2555380112);
  const std::string system = "/sys/devices/system/cpu/online";
  // Opening for reading and writing together fails where writing is refused. Only then does the
  // comparison say that hashing asks for no more than read access.
  if (Vell::Files::Exists(system) && !std::fstream(system, std::ios::in | std::ios::out)) {
    EXPECT_EQ(MD5::GetMD5FromFile(system), MD5::GetMD5FromString(Vell::Files::Read(system)));
  }
  EXPECT_THAT(ErrorOf("MD5.GetMD5FromFile('" + folder.Path("none") + "')"), HasSubstr("GetMD5FromFile fail:"));
}

TEST_F(FacadeTest, ScriptsReadNamesThroughTheNameCache) {
  Vell::GameObject& object = NewObject("first");
  SetGlobal("object", Vell::Ref<Vell::GameObject>(object));
  EXPECT_EQ(Eval<std::string>("object.name"), "first");
  // SetName called directly does not touch the cached name, so the script goes on reading "first".
  // An assignment made in the script updates both the object and the cache.
  object.SetName("renamed behind the cache's back");
  EXPECT_EQ(Eval<std::string>("object.name"), "first");
  Run("object.name = 'second'");
  EXPECT_EQ(object.Name(), "second");
  EXPECT_EQ(Eval<std::string>("object.name"), "second");

  // The Lua global still holds its reference, but a destroyed object has to act like nil for reads
  // and writes alike, in spite of the cached name.
  Vell::DestroyImmediate(object);
  EXPECT_THAT(ErrorOf("return object.name"), HasSubstr("attempt to index name on a nil value"));
  EXPECT_THAT(ErrorOf("object.name = 'third'"), HasSubstr("attempt to index name on a nil value"));
}

TEST_F(FacadeTest, TheCacheKeepsAnyValueUntilItIsDeleted) {
  EXPECT_TRUE(Eval<bool>("UtilVx.GetCacheData('never') == nil"));
  Run("UtilVx.CacheData('is_quick_reconnect_ing', true)  UtilVx.CacheData('n', 5)  UtilVx.CacheData('n', 6)");
  EXPECT_EQ(UtilVx::GetCacheData("is_quick_reconnect_ing"), Vell::Value(true));
  EXPECT_EQ(Eval<int>("UtilVx.GetCacheData('n')"), 6);
  // The second argument has no bearing on the result: the stored value is 6, and the entry goes
  // all the same.
  Run("UtilVx.DelCacheData('n', 'anything')");
  EXPECT_TRUE(Eval<bool>("UtilVx.GetCacheData('n') == nil"));
  // A value kept by the process outlives the Lua state.
  CloseLua();
  EXPECT_TRUE(Eval<bool>("UtilVx.GetCacheData('is_quick_reconnect_ing')"));
  EXPECT_THAT(ErrorOf("UtilVx.CacheData(nil, 1)"), Not(HasSubstr("no error")));
}

TEST_F(FacadeTest, FileChecksCountBytesAndWholeKilobytes) {
  const std::string exact = folder.Write("exact", std::string(1023, 'x'));
  const std::string two = folder.Write("two", std::string(2048, 'x'));
  const std::string missing = folder.Path("missing");
  // limitResult is 0 for a file within the limit, 1 for a missing file and 2 for one above the
  // limit. kilobytes is the size divided by 1024 and rounded down, so 1023 bytes give 0, and a
  // missing file gives -1.
  struct Case {
    std::string path;
    int limit;
    int limitResult;
    int kilobytes;
  };
  // The limit is inclusive: 1023 bytes pass at 1023 and fail at 1022. A limit of -1 is an ordinary
  // number that any size exceeds; it does not mean "no limit".
  for (const Case& row : {Case{exact, 1023, 0, 0}, Case{exact, 1022, 2, 0}, Case{two, 4096, 0, 2}, Case{two, -1, 2, 2},
                          Case{missing, 10, 1, -1}}) {
    EXPECT_EQ(Eval<int>("UtilVx.IsFileInfoLimit('" + row.path + "', " + std::to_string(row.limit) + ")"),
              row.limitResult)
        << row.path << " " << row.limit;
    EXPECT_EQ(Eval<int>("UtilVx.GetFileInfoLength('" + row.path + "')"), row.kilobytes) << row.path;
  }
  Run("UtilVx.DeleteFile('" + exact + "')  UtilVx.DeleteFile('" + missing + "')");
  EXPECT_FALSE(Vell::Files::Exists(exact));
}

TEST_F(FacadeTest, AnObjectsFullPathRunsFromTheRoot) {
  Vell::GameObject& root = NewObject("Root");
  Vell::GameObject& panel = NewObject("Panel", &root.GetTransform());
  Vell::GameObject& button = NewObject("Button", &panel.GetTransform());
  // The path is built from the parents whatever their active state, so an inactive panel still
  // appears in it.
  panel.SetActive(false);
  SetGlobal("root", Vell::Ref<Vell::GameObject>(root));
  SetGlobal("button", Vell::Ref<Vell::GameObject>(button));
  EXPECT_EQ(Eval<std::string>("UtilVx.GetGameObjectFullPath(button)"), "Root/Panel/Button");
  EXPECT_EQ(Eval<std::string>("UtilVx.GetGameObjectFullPath(root)"), "Root");
  EXPECT_EQ(Eval<std::string>("UtilVx.GetGameObjectFullPath(nil)"), "");
}

TEST_F(FacadeTest, Base64TextBecomesATextureOfThePicturesSize) {
  Vell::Bitmap picture(3, 2);
  picture.pixels.assign(6, Vell::Color32{10, 200, 30, 255});
  const std::string base64 = Vell::ToBase64(picture.EncodePng());
  // The same picture is given bare and with a data URL prefix, which has to be cut off before
  // decoding.
  for (const std::string& text : {base64, "data:image/png;base64," + base64}) {
    // The 64 by 64 passed here does not decide the result; the decoded picture's 3 by 2 does.
    const Vell::Ref<Vell::Texture2D> texture = UtilVx::Base64StringToTexture(text, 64, 64);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    // Index 5 is the last of 3 * 2 pixels. PNG is lossless, so the colour can be compared exactly.
    EXPECT_EQ(texture->GetPixels32()[5], (Vell::Color32{10, 200, 30, 255}));
  }
  // Two ways to fail: text that is no base64, and sound base64 whose bytes are no picture. Each
  // gives nil and logs one error instead of raising it in the script.
  EXPECT_TRUE(Eval<bool>("UtilVx.Base64StringToTexture('not base64 at all!', 4, 4) == nil"));
  EXPECT_TRUE(Eval<bool>("UtilVx.Base64StringToTexture('" + Vell::ToBase64("no picture") + "', 4, 4) == nil"));
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 2U);
  EXPECT_THAT(errors[0], HasSubstr("Base64StringToTexture Fail"));
}

TEST_F(FacadeTest, TimingAnActionLogsOnlyFromTheThreshold) {
  Run("ran = 0");
  // Any elapsed time reaches a threshold of 0, so this call must log. The next one stays far below
  // 100000 and must not, though its function still runs, which brings ran to 2.
  const float elapsed = Eval<float>("UtilVx.WatchFunRunTime(function() ran = ran + 1 end, 0, 'quick')");
  EXPECT_GE(elapsed, 0);
  ASSERT_FALSE(infos.empty());
  EXPECT_THAT(infos.back(), HasSubstr("quick WatchFunRunTime :  "));
  const size_t logged = infos.size();
  Run("UtilVx.WatchFunRunTime(function() ran = ran + 1 end, 100000, 'slow')");
  EXPECT_EQ(infos.size(), logged);
  EXPECT_EQ(Eval<int>("ran"), 2);
}

TEST_F(FacadeTest, ScriptsSetTheLogsFilter) {
  Run("UtilVx.SetFilterLogType(Vell.LogKind.Warning)");
  EXPECT_EQ(Vell::Log::Filter(), Vell::LogKind::Warning);
  UtilVx::SetFilterLogType(Vell::LogKind::Exception);
  EXPECT_EQ(Vell::Log::Filter(), Vell::LogKind::Exception);
  // Scripts name the plain lines' type "Log".
  Run("UtilVx.SetFilterLogType(Vell.LogKind.Log)");
  EXPECT_EQ(Vell::Log::Filter(), Vell::LogKind::Info);
  EXPECT_EQ(Eval<int>("Vell.LogKind.Error + Vell.LogKind.Assert + Vell.LogKind.Exception"), 5);
}

TEST_F(FacadeTest, PreferenceFlagsAreIntegers) {
  Vell::Preferences::SetInt("two", 2);
  // Any integer other than 0 counts as true, not just the 1 that SetBool writes.
  EXPECT_TRUE(PlayerPrefHelper::GetBool("two"));
  EXPECT_FALSE(PlayerPrefHelper::GetBool("none"));
  EXPECT_TRUE(PlayerPrefHelper::GetBool("none", true));
  PlayerPrefHelper::SetBool("flag", true);
  EXPECT_EQ(Vell::Preferences::GetInt("flag"), 1);
  PlayerPrefHelper::SetBool("flag", false);
  // The stored 0 wins over the default of true, which is for absent keys only.
  EXPECT_FALSE(PlayerPrefHelper::GetBool("flag", true));
  PlayerPrefHelper::SetString("name", "Mira");
  PlayerPrefHelper::SetFloat("speed", 1.5F);
  EXPECT_EQ(PlayerPrefHelper::GetString("name"), "Mira");
  EXPECT_EQ(PlayerPrefHelper::GetFloat("speed", 3), 1.5F);
  EXPECT_EQ(PlayerPrefHelper::GetInt("gone", 7), 7);
  PlayerPrefHelper::DeleteKey("name");
  EXPECT_EQ(PlayerPrefHelper::GetString("name", "none"), "none");
}

TEST_F(FacadeTest, BrightnessGoesToTheWindowOrIsKeptWithoutOne) {
  // With no window attached and nothing set yet, the answer is -1.
  EXPECT_EQ(Eval<float>("ApplicationBrightness.GetApplicationBrightness()"), -1);
  Run("ApplicationBrightness.SetApplicationBrightnessTo(0.25)");
  EXPECT_EQ(ApplicationBrightness::GetApplicationBrightness(), 0.25F);

  // Once both callbacks are in place, the window's 0.5 is returned and not the 0.25 kept before.
  // These fractions are exact in binary, so plain equality holds.
  float window = 0.5F;
  ActivityWindow::Instance().setBrightness = [&](float value) { window = value; };
  ActivityWindow::Instance().brightness = [&] { return window; };
  EXPECT_EQ(ApplicationBrightness::GetApplicationBrightness(), 0.5F);
  Run("ApplicationBrightness.SetApplicationBrightnessTo(0.75)");
  EXPECT_EQ(window, 0.75F);
}

}  // namespace
}  // namespace Halcyra
