#include <filesystem>
#include <fstream>

#include "core/Register.h"
#include "core/facade/Digests.h"
#include "core/names/ObjectNameMgr.h"
#include "core/text/StringUtil.h"
#include "support/lua/ScriptTest.h"

namespace Halcyra {
namespace {

using namespace testing;

class FacadeTest : public Testing::ScriptTest {
 protected:
  FacadeTest() { RegisterCore(); }
};

TEST_F(FacadeTest, StringsCountSixteenBitUnitsAndACutPairBecomesAReplacement) {
  // "a", a character outside the basic plane (two units), "é" (one unit, two bytes), "z".
  const std::string text = "a\xF0\x9F\x98\x80\xC3\xA9z";
  EXPECT_EQ(StringUtil::GetCharacterCount(text), 5);
  EXPECT_EQ(StringUtil::Substring(text, 1, 2), "\xF0\x9F\x98\x80");
  EXPECT_EQ(StringUtil::Substring(text, 2, 2), "\xEF\xBF\xBD\xC3\xA9");
  EXPECT_EQ(StringUtil::Substring(text, 5, 0), "");
  EXPECT_EQ(StringUtil::LastIndexOf(text, "\xC3\xA9"), 3);
  EXPECT_EQ(StringUtil::LastIndexOf("abab", "ab"), 2);
  EXPECT_EQ(StringUtil::LastIndexOf(text, "q"), -1);
  for (const auto& [start, length] : {std::pair{-1, 1}, {0, 6}, {6, 0}, {4, -1}, {3, 3}}) {
    EXPECT_THROW(StringUtil::Substring(text, start, length), Vell::Error) << start << ", " << length;
  }
  EXPECT_THAT(ErrorOf("StringUtil.Substring('abc', 2, 5)"), HasSubstr("outside"));
  EXPECT_EQ(Eval<int>("StringUtil.GetCharacterCount('\\xF0\\x9F\\x98\\x80')"), 2);
}

TEST_F(FacadeTest, DigestsGiveTheStandardValues) {
  EXPECT_EQ(MD5::GetMD5FromString("abc"), 2555380112U);
  EXPECT_EQ(Eval<std::string>("MD52.GetMD5('abc')"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Eval<int64_t>("MD5.GetMD5FromString('abc')"), 2555380112);

  const std::filesystem::path file = folder.Path("abc.txt");
  std::ofstream(file, std::ios::binary) << "abc";
  EXPECT_EQ(MD5::GetMD5FromFile(file.string()), 2555380112U);
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  if (!std::ofstream(file, std::ios::app)) {  // Unless the tests run with rights that ignore the mode.
    EXPECT_THAT(ErrorOf("MD5.GetMD5FromFile('" + file.string() + "')"), HasSubstr("GetMD5FromFile fail:"));
  }
  EXPECT_THAT(ErrorOf("MD5.GetMD5FromFile('" + folder.Path("none") + "')"), HasSubstr("GetMD5FromFile fail:"));
}

TEST_F(FacadeTest, ScriptsReadNamesThroughTheNameCache) {
  Vell::GameObject& object = NewObject("first");
  SetGlobal("object", Vell::Ref<Vell::GameObject>(object));
  EXPECT_EQ(Eval<std::string>("object.name"), "first");
  object.SetName("renamed behind the cache's back");
  EXPECT_EQ(Eval<std::string>("object.name"), "first");
  Run("object.name = 'second'");
  EXPECT_EQ(object.Name(), "second");
  EXPECT_EQ(Eval<std::string>("object.name"), "second");

  Vell::DestroyImmediate(object);
  EXPECT_THAT(ErrorOf("return object.name"), HasSubstr("attempt to index name on a nil value"));
  EXPECT_THAT(ErrorOf("object.name = 'third'"), HasSubstr("attempt to index name on a nil value"));
}

}  // namespace
}  // namespace Halcyra
