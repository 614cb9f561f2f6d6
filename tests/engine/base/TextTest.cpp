/*
 * Checks text handling through tables of input and expected output: number formats, UTF-8 and
 * UTF-16 conversion, splitting and parsing, and digests with Base64. Malformed input is answered
 * in different ways, which callers depend on: Format throws, Utf puts in replacement characters,
 * and the parsers return an empty or invalid value.
 */
#include <gmock/gmock.h>

#include "engine/base/Digest.h"
#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf.h"

namespace Vell {
namespace {

using testing::ElementsAre;

TEST(Format, WritesNumbersByLetterOrPicture) {
  // Halves round away from zero, so 0.5 with F0 gives 1, and a negative number that rounds to zero
  // loses its sign. In a picture, a comma just before the point divides by a thousand, so 1500
  // gives 1.5K, while one after the point does nothing. Semicolons part the forms for positive,
  // negative and zero.
  const std::tuple<FormatArgument, const char*, const char*> cases[] = {
      {0, "", "0"},
      {1200, "", "1200"},
      {INT64_MIN, "", "-9223372036854775808"},
      {0.1F, "", "0.1"},
      {1e20, "", "1E+20"},
      {-7, "D3", "-007"},
      {10, "X4", "000A"},
      {-2, "X4", "FFFFFFFE"},
      {uint8_t{255}, "x", "ff"},
      {2.675, "F2", "2.68"},
      {0.5F, "F0", "1"},
      {9.999, "F", "10.00"},
      {-0.001, "F2", "0.00"},
      {0.006, "F2", "0.01"},
      {0.0006, "F2", "0.00"},
      {-1234567, "N0", "-1,234,567"},
      {0.256, "P1", "25.6 %"},
      {12345.678, "E2", "1.23E+004"},
      {12345.678, "G3", "1.23E+04"},
      {0.01250, "G3", "0.0125"},
      {59.5F, "0.00", "59.50"},
      {5, "000", "005"},
      {12345, "00", "12345"},
      {0.5, "#.##", ".5"},
      {2.0, "0.##", "2"},
      {1234567.891, "#,##0.0", "1,234,567.9"},
      {1500, "0.0,K", "1500.0K"},
      {1500, "0,.0K", "1.5K"},
      {0.25, "0%", "25%"},
      {930, "00:00", "09:30"},
      {-3, "+0;(0);none", "(3)"},
      {0, "+0;(0);none", "none"},
      {-3, "'#'0\\0", "-#30"},
      {std::numeric_limits<float>::infinity(), "F2", "Infinity"},
      {true, "F2", "True"}};
  for (const auto& [number, format, expected] : cases) EXPECT_EQ(FormatNumber(number, format), expected) << format;
}

TEST(Format, FillsAndAlignsItems) {
  EXPECT_EQ(Format("{1} {0} {1}", "a", 2), "2 a 2");
  // A positive width aligns right and a negative one left. The Chinese character counts as one
  // place despite its three bytes, so two blanks follow it.
  EXPECT_EQ(Format("[{0,6:F2}|{1,-3}]", 1.5F, "中"), "[  1.50|中  ]");
  EXPECT_EQ(Format("{{{0:00:00}}}", 5), "{00:05}");
  // The single argument is 1.5, so index 1 is out of range and X fails because it needs a whole
  // number.
  for (const char* bad : {"{", "}", "{0", "{}", "{1}", "{-1}", "{a}", "{0,x}", "{0,99999999}", "{0:X}", "{0:Q}"}) {
    EXPECT_THROW(Format(bad, 1.5), Error) << bad;
  }
}

TEST(Utf, ConvertsBothWaysAndReplacesWhatIsMalformed) {
  EXPECT_EQ(Utf::ToUtf16("aé中😀"), u"aé中😀");
  EXPECT_EQ(Utf::ToUtf8(u"aé中😀"), "aé中😀");
  EXPECT_EQ(Utf::ToUtf8(std::u16string{0xD83D, 'a', 0xDE00}), "\uFFFDa\uFFFD");
  // In turn: a stray continuation byte, an overlong form, a sequence cut short, an encoded
  // surrogate, and a value beyond U+10FFFF.
  for (const char* bad : {"\x80", "\xC0\xAF", "\xE4\xB8", "\xED\xA0\x80", "\xF7\xBF\xBF\xBF"}) {
    const std::u16string text = Utf::ToUtf16(std::string(bad) + "z");
    // How many replacement characters appear is left open, but the "z" after them must survive.
    EXPECT_EQ(text, std::u16string(text.size() - 1, 0xFFFD) + u'z');
  }
  EXPECT_EQ(Utf::Length16("a中😀"), 4U);
  // The emoji takes two UTF-16 units and four bytes. Index 2 falls between its halves and goes
  // back to its start at byte 1; an index past the end gives the full length, 6.
  EXPECT_EQ(Utf::ByteOffset("a😀b", 2), 1U);
  EXPECT_EQ(Utf::ByteOffset("a😀b", 3), 5U);
  EXPECT_EQ(Utf::ByteOffset("a😀b", 9), 6U);
  for (const char32_t digit : {U'0', U'9', U'０', U'９', U'٣', U'۵'}) EXPECT_TRUE(Utf::IsDecimalDigit(digit));
  for (const char32_t other : {U'/', U':', U'.', U'a', U'〇', U'五', U'²'}) EXPECT_FALSE(Utf::IsDecimalDigit(other));
}

TEST(Strings, SplitsAndParsesStrictly) {
  EXPECT_THAT(Strings::Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
  EXPECT_THAT(Strings::SplitAny("a \nb", " \n", Strings::EmptyParts::Drop), ElementsAre("a", "b"));
  EXPECT_THAT(Strings::Lines("a\r\n\nb\n"), ElementsAre("a", "", "b"));
  // Matches are taken from the left and do not overlap, so one "a" is left over.
  EXPECT_EQ(Strings::Replace("aaa", "aa", "b"), "ba");
  EXPECT_EQ(Strings::ParseInt(" +12 "), 12);
  EXPECT_EQ(Strings::ParseFloat("-1.5e2"), -150);
  // The last one is one more than an int holds; it is refused, not saturated.
  for (const char* bad : {"", "+", "+-1", "1x", "1.5", "2147483648"}) EXPECT_FALSE(Strings::ParseInt(bad)) << bad;
  EXPECT_FALSE(Strings::ParseFloat("1,5"));
}

TEST(Digest, MatchesKnownValues) {
  Md5 digest;
  digest.Update("a");
  digest.Update("bc");
  EXPECT_EQ(digest.Finish(), Hash128::Parse("900150983CD24FB0D6963F7D28E17F72"));
  // Finish starts the digest afresh, so a second call with nothing added gives a different value.
  EXPECT_EQ(digest.Finish().ToString(), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_FALSE(Hash128::Parse("9001").IsValid());

  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xFF", "Zm9v/w=="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(ToBase64(bytes), text);
    // A line break after the text is ignored when decoding.
    EXPECT_EQ(FromBase64(text + "\r\n"), bytes);
  }
  for (const char* bad : {"Zg", "Z===", "Zg==Zg==", "Zm9*"}) EXPECT_FALSE(FromBase64(bad)) << bad;
}

}  // namespace
}  // namespace Vell
