/*
 * Checks number formatting and the reading and writing of values as text. The Concat tests go
 * through Written, which shows what was appended to an existing string. The TextForms tests feed
 * texts to Parse, which throws on a mismatch, and to TryParse, which returns false and zeroes its
 * output, and they send a curve to data and back.
 */
#include "core/CoreTest.h"
#include "core/text/StringBuilderExtensions.h"
#include "core/text/TextForms.h"
#include "engine/base/Error.h"

namespace Halcyra {
namespace {

using namespace Vell;
using namespace testing;
using ConcatTest = Testing::CoreTest;

template <class... Args>
std::string Written(Args... args) {
  // The leading mark proves that Concat appends to the builder: if it replaced the content,
  // substr(1) would cut off a wanted character.
  std::string builder = ">";
  return StringBuilderExtensions::Concat(builder, args...).substr(1);
}

TEST_F(ConcatTest, IntegersArePaddedAfterTheSignAndNeverCut) {
  EXPECT_EQ(Written(42U, 5), "00042");
  // The width counts digits without the sign, so 42 is filled to four places and the minus stands
  // before the padding.
  EXPECT_EQ(Written(-42, 4, ' '), "-  42");
  EXPECT_EQ(Written(12345, 2), "12345");
  EXPECT_EQ(Written(0, 0, '0', 2), "0");
  EXPECT_EQ(Written(UINT32_MAX, 0, '0', 16), "FFFFFFFF");
  // The smallest int has no positive counterpart in 32 bits, so plain negation would overflow.
  EXPECT_EQ(Written(INT32_MIN), "-2147483648");
  // A base outside 2 to 16 falls back to decimal and logs one error per call.
  for (const uint32_t base : {0, 1, 17}) {
    EXPECT_EQ(Written(-255, 0, '0', base), "-255");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
  }
}

TEST_F(ConcatTest, FloatsAreWrittenInFixedPoint) {
  // Halves round away from zero, a carry may add a digit (-9.996 becomes -10.00), and a value that
  // rounds to zero loses its minus.
  const std::tuple<float, uint32_t, const char*> cases[] = {
      {59.5F, 5, "59.50000"},
      {3.14159F, 2, "3.14"},
      {1.05F, 2, "1.05"},
      {-0.5F, 1, "-0.5"},
      {2.5F, 0, "3"},
      {-2.5F, 0, "-3"},
      {-0.25F, 0, "0"},
      {7, 3, "7.000"},
      {0.999999F, 5, "1.00000"},
      {-9.996F, 2, "-10.00"},
      {NAN, 2, "NaN"},
      {INFINITY, 0, "Infinity"},
      {-INFINITY, 2, "-Infinity"},
      {-1e10F, 1, "-10000000000.0"},
      {0.625F, 12, "0.625000000000"},
  };
  for (const auto& [value, places, text] : cases) EXPECT_EQ(Written(value, places), text);
  EXPECT_EQ(Written(1e10F, 0, 13, '_'), "__10000000000");
  // 3e38 has 39 digits before the point, so 39 + 1 + 200 = 240 characters.
  EXPECT_EQ(Written(3e38F, 200).size(), 240U);
}

TEST(TextForms, ReadsTheEnginesTextsOfItsValues) {
  EXPECT_EQ(Vector2Extensions::Parse("(1,-2.5)"), Vector2(1, -2.5F));
  EXPECT_EQ(Vector3Extensions::Parse("( 1, 2 , 3)"), Vector3(1, 2, 3));
  EXPECT_EQ(Vector4Extensions::Parse("(1, 2, 3, 4e1)"), Vector4(1, 2, 3, 40));
  EXPECT_EQ(RectExtensions::Parse("(x:1, y:2, width:3, height:4)"), Rect(1, 2, 3, 4));
  // Extents are half sizes, so (1, 2, 3) becomes a size of (2, 4, 6).
  EXPECT_EQ(BoundsExtensions::Parse("Center: (4, 5, 6), Extents: (1, 2, 3)"), Bounds({4, 5, 6}, {2, 4, 6}));
  // Quaternions are read more loosely than the others: square brackets pass, and what follows the
  // fourth number is ignored.
  EXPECT_EQ(QuaternionExtensions::Parse("[1, 2, 3, 4, x]"), Quaternion(1, 2, 3, 4));
}

TEST(TextForms, AMismatchGivesFalseAndZeroOrAnErrorThatQuotesIt) {
  for (const char* text : {"", "(", "(1, 2)", "(1, 2, 3, 4)", "(1, x, 3)", "1, 2, 3", "(1, 2, 3) ", "(1, 2, 3))"}) {
    // The nines show that a failure overwrites the output with zeros rather than leaving the old
    // value.
    Vector3 value(9, 9, 9);
    EXPECT_FALSE(Vector3Extensions::TryParse(text, value)) << text;
    EXPECT_EQ(value, Vector3());
  }
  const char* rectangles[] = {"(x:1, y:2, width:3, height:4) ", "(x:1, y:2, width:3, height:4, height:5)",
                              "(x:1, y:2, width:3)", "(x:1, y:2, width:3, height:four)"};
  for (const char* text : rectangles) {
    Rect value(9, 9, 9, 9);
    EXPECT_FALSE(RectExtensions::TryParse(text, value)) << text;
    EXPECT_EQ(value, Rect());
  }
  Bounds bounds({1, 1, 1}, {1, 1, 1});
  EXPECT_FALSE(BoundsExtensions::TryParse("Center: (1, 2, 3), Extents: (4, 5, 6), Extents: (7, 8, 9)", bounds));
  EXPECT_EQ(bounds, Bounds());
  EXPECT_THAT([] { RectExtensions::Parse("(x:1)"); },
              ThrowsMessage<Error>(StrEq("The string (x:1) can not convert to Rect.")));
  for (const char* text : {"", "(1, 2, 3)", "(1, 2, 3, w)"}) EXPECT_THROW(QuaternionExtensions::Parse(text), Error);
}

TEST(TextForms, ACurveSurvivesItsDataWithItsWrapModes) {
  using namespace AnimationCurveExtensions;
  AnimationCurve curve({{0, 0, 0.1F, 1, 3}, {2, 2, 1, INFINITY}});
  curve.preWrapMode = CurveWrap::PingPong;
  curve.postWrapMode = CurveWrap::Loop;
  // The data holds the two wrap modes, the number of keys and then five numbers per key, with 0
  // for the one that the second key leaves out.
  EXPECT_EQ(ToData(curve), "2,1,2,0,0,0.1,1,3,2,2,1,Infinity,0");
  EXPECT_EQ(TryParseFromData(ToData(curve)), curve);
  // Between its keys the curve is the line from (0, 0) to (2, 2). PingPong mirrors -0.5 to 0.5,
  // and Loop takes two lengths of 2 from 4.5.
  EXPECT_FLOAT_EQ(curve.Evaluate(-0.5F), 0.5F);
  EXPECT_FLOAT_EQ(curve.Evaluate(4.5F), 0.5F);

  // Refused in turn: no count, a mode that is no number, a negative count, a key with four
  // numbers, one with six, and a fifth number that is not whole.
  for (const char* text : {"0,0", "0,x,0", "0,0,-1", "0,0,1,1,1,1,1", "0,0,1,1,1,1,1,0,0", "0,0,1,1,1,1,1,0.5"}) {
    EXPECT_EQ(TryParseFromData(text), std::nullopt) << text;
  }
}

TEST(TextForms, ALiteralEscapesControlCharactersAndQuotes) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the length, since the text begins with a null character that would end a
  // plain C string at once.
  EXPECT_EQ(StringExtensions::ToLiteral("\0\a\b\t\n\v\f\r'\\\"仙"sv), R"(\0\a\b\t\n\v\f\r\'\\\"仙)");
}

}  // namespace
}  // namespace Halcyra
