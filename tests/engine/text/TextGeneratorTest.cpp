/*
 * Lays out short texts with one generator and checks the quads, line starts, colours and sizes
 * that come out. The layout keeps a fixed relation to its input: each UTF-16 unit owns four
 * vertices, tags and line breaks included, and one empty quad closes the text. The tests lean on
 * that to find a character's vertices by its index. Settings live in the fixture, so a change made
 * by a helper or a test lasts until the end of that test.
 */
#include "engine/text/TextGenerator.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Utf.h"
#include "engine/graphics/Texture2D.h"
#include "engine/text/Font.h"
#include "support/Bundles.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

namespace Vell {
namespace {

class TextGeneratorTest : public Testing::EngineTest {
 protected:
  /// The text with "|" where a line starts.
  std::string Wrapped(std::u16string text, float width) {
    // The new width stays in the settings for later calls.
    settings.extents.x = width;
    generator.Populate(text, settings);
    // Goes from the last line to the second, since each insertion shifts what follows it and would
    // spoil the start indexes of later lines.
    for (size_t line = generator.Lines().size(); line-- > 1;) text.insert(generator.Lines()[line].startIndex, u"|");
    return Utf::ToUtf8(text);
  }

  /// "#" for each quad that has an area, "." for each collapsed one.
  std::string Quads(std::u16string_view text) {
    generator.Populate(text, settings);
    std::string quads;
    for (size_t first = 0; first < generator.Vertices().size(); first += 4) {
      // Vertices 0 and 2 are opposite corners, so the quad has no area when they coincide.
      quads += generator.Vertices()[first].position == generator.Vertices()[first + 2].position ? '.' : '#';
    }
    return quads;
  }

  // The area is wide enough that the short texts here don't wrap unless a test narrows it.
  TextSettings settings{.font = Font::Default(), .fontSize = 20, .extents = {1000, 1000}};
  TextGenerator generator;
};

TEST_F(TextGeneratorTest, GivesOneQuadForEveryUnitAndALastEmptyOne) {
  EXPECT_EQ(Quads(u""), ".");
  // Five units and the closing quad: the space and the line break collapse, the three letters
  // don't.
  EXPECT_EQ(Quads(u"a 品\nb"), "#.#.#.");
  EXPECT_EQ(Quads(u"<b>a</b>"), "...#.....");
  // The emoji is a surrogate pair: its first unit carries the box and its second collapses.
  EXPECT_EQ(Quads(u"\U0001F600a"), "#.#.") << "a missing glyph shows as a box";
  EXPECT_EQ(Quads(u"<b>a"), "####.") << "an unclosed tag is text";
  // The bold pair closes around an italic tag that is still open, so the italic tag counts as
  // text, and so does its closing tag later.
  EXPECT_EQ(Quads(u"<b><i>a</b></i>"), "...####....####.");

  generator.Populate(u"品", settings);
  const std::span<const TextVertex> corners = generator.Vertices();
  // The corners run from top left to top right to bottom right, with y pointing up.
  EXPECT_LT(corners[0].position.x, corners[1].position.x);
  EXPECT_EQ(corners[1].position.x, corners[2].position.x);
  EXPECT_GT(corners[1].position.y, corners[2].position.y);
}

TEST_F(TextGeneratorTest, BreaksLinesByTheRulesOfBothScripts) {
  // At size 20 a Chinese character is 20 wide, so 85 holds four of them (80) but not five (100).
  EXPECT_EQ(Wrapped(u"one two three", 85), "one two |three");
  EXPECT_EQ(Wrapped(u"one two\u00a0three", 100), "one |two\u00a0three");
  EXPECT_EQ(Wrapped(u"仙侠世界欢迎", 85), "仙侠世界|欢迎");
  // A comma may not start a line, so the character before it moves down too. In the next case an
  // opening bracket may not end one.
  EXPECT_EQ(Wrapped(u"仙侠世界，欢迎", 85), "仙侠世|界，欢迎");
  EXPECT_EQ(Wrapped(u"仙侠世（界）", 85), "仙侠世|（界）");
  // Even with no room a line takes one character, and a surrogate pair isn't split.
  EXPECT_EQ(Wrapped(u"ab\U0001F600", -5), "a|b|\U0001F600");
  // A line break belongs to the line it ends, and one at the very end opens an empty last line.
  EXPECT_EQ(Wrapped(u"a\n\nb\n", 85), "a\n|\n|b\n|");
}

/// A walk over the lines finds the lines of a layout, and leaves out those that the area's height leaves out.
TEST_F(TextGeneratorTest, ALineWalkFindsTheLinesThatALayoutFinds) {
  const std::u16string text = u"one <size=30>two</size> three 仙侠世界，欢迎\n\nfour <b>five six</b> seven eight";
  size_t allLines = 0;
  // The tall area must come first: its line count is what the short one is compared with.
  for (const float height : {1000.0F, 70.0F}) {
    settings.extents = {90, height};
    generator.Populate(text, settings);
    std::vector<int> laidOut;
    for (const TextLine& line : generator.Lines()) laidOut.push_back(line.startIndex);
    ASSERT_GT(laidOut.size(), 1U);
    if (allLines != 0) {
      EXPECT_LT(laidOut.size(), allLines) << "the short area leaves lines out";
    }
    allLines = laidOut.size();

    std::vector<int> walked;
    generator.StartLineWalk(text, settings);
    EXPECT_TRUE(generator.Lines().empty());
    // Each line's end is the next one's start. The walk stops at the end of the text, which suits
    // this text because it doesn't end in a line break, which would open one more line.
    for (int start = 0;;) {
      const int end = generator.NextLineEnd(start);
      if (!generator.ShowsLine(start, end)) break;
      walked.push_back(start);
      if (end == static_cast<int>(text.size())) break;
      start = end;
    }
    EXPECT_EQ(walked, laidOut) << height;
  }
}

TEST_F(TextGeneratorTest, TagsNestAndPreferredSizesHoldTheText) {
  settings.color.a = 128;
  // The first tag takes 12 units, so "a" is unit 12. The second takes 16 more, which puts "b" at
  // 29. The tag colours keep the alpha of 128 from the settings.
  generator.Populate(u"<color=#f00>a<color=00ff00ff>b</color>c</color>d", settings);
  const auto colorAt = [&](size_t unit) { return generator.Vertices()[unit * 4].color; };
  EXPECT_EQ(colorAt(12), Color32(255, 0, 0, 128));
  EXPECT_EQ(colorAt(29), Color32(0, 255, 0, 128));
  EXPECT_EQ(colorAt(38), Color32(255, 0, 0, 128));
  EXPECT_EQ(colorAt(47), Color32(255, 255, 255, 128));

  // The wider first line decides: 20 + 40 = 60.
  EXPECT_EQ(generator.PreferredWidth(u"品<size=40>品</size>\n品", settings), 60);
  settings.extents = {40, 1000};
  // The width must be set before this call, because the height depends on the wrapping. Two
  // characters fit a line, so four need two lines, and the fifth below falls on a third that has
  // no room.
  settings.extents.y = generator.PreferredHeight(u"品品品品", settings);
  generator.Populate(u"品品品品品", settings);
  EXPECT_EQ(generator.VisibleCharacterCount(), 4);
}

TEST_F(TextGeneratorTest, TheAtlasGrowsAnnouncesItAndKeepsItsGlyphs) {
  int rebuilds = 0;
  Font::TextureRebuilt().Add([&](const Ref<Font>&) { ++rebuilds; });
  const Ref<Texture2D> texture = settings.font->GetTexture();
  std::u16string many = u"一";
  // With the first one these are 1025 glyphs. An atlas of 256 by 256 would leave each about 64
  // texels, 8 by 8, too few for size 20.
  for (char16_t character = 0x5000; character < 0x5400; ++character) many += character;
  generator.Populate(many, settings);

  EXPECT_EQ(rebuilds, 1);
  EXPECT_GT(texture->Width(), 256);
  const Rect stroke = settings.font->FindGlyph(U'一', 20)->uv;
  // The first glyph was asked for before the growth, so its vertices must carry the place it has
  // afterwards.
  EXPECT_EQ(generator.Vertices()[3].uv, stroke.Min());
  EXPECT_GT(texture->GetPixelBilinear(stroke.Center().x, stroke.Center().y).a, 0.4f);
  EXPECT_FALSE(settings.font->FindGlyph(0x1F600, 20));
}

TEST_F(TextGeneratorTest, HostileTextsEndPromptly) {
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  for (const std::u16string_view piece : {u"<", u"<b>", u"</i>", u"word ", u"\xD800"}) {
    std::u16string text;
    while (text.size() < 100000) text += piece;
    generator.Populate(text, settings);
    // The count holds for unclosed tags, stray closing tags and lone surrogates alike: 100002
    // units of "<b>" give 400012 vertices.
    EXPECT_EQ(generator.Vertices().size(), (text.size() + 1) * 4);
  }

  // More huge glyphs than the largest atlas holds; the next frame starts it afresh.
  std::u16string huge = u"<size=999999>";
  for (char16_t character = 0x5000; character < 0x50C0; ++character) huge += character;
  generator.Populate(huge + u"</size>", settings);
  // Without this frame the full atlas would still be in use when the next glyph is asked for.
  Step();
  settings.fontSize = 500;
  EXPECT_EQ(Quads(u"品"), "#.");
}

TEST_F(TextGeneratorTest, FontsLoadFromBundlesAndOtherBytesAreRefused) {
  // Reads a font installed on the machine, so the test depends on that file being there.
  const auto bundle = Testing::LoadBundle({{"a.ttc", Files::Read("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")}});
  EXPECT_TRUE(bundle->LoadAsset<Font>("a.ttc")->HasCharacter(U'品'));
  EXPECT_THROW(Font::FromBytes("not a font"), Error);
}

}  // namespace
}  // namespace Vell
