/*
 * Checks how EmojiTextUtil turns markup into UTF-16 display text and what it records about that
 * text under an integer handle. The fixture builds an emoji table and takes a handle; tests then
 * parse markup and query the records. Two numberings run through the queries: a glyph number
 * counts drawn characters, while a position indexes the display string, and indexMap leads from
 * the first to the second. A new parse into a handle replaces its records, so queries must come
 * after the parse they are about. The last tests add line breaking, where the outcome depends on
 * measured text widths.
 */
#include "ui/game/emoji/EmojiTextUtil.h"

#include <string>
#include <vector>

#include "core/Register.h"
#include "engine/base/Error.h"
#include "engine/base/Utf.h"
#include "engine/text/Font.h"
#include "engine/ui/graphics/Text.h"
#include "support/lua/ScriptTest.h"
#include "ui/game/Register.h"

namespace Halcyra::EmojiTextSpace {
namespace {

using namespace Vell;
using Util = EmojiTextUtil;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// The first line is a header and is not read as an emoji. The rows also cover a blank line, a CRLF
// ending, a ninth field that is ignored, a cell count of zero and a name outside ASCII. Flags are
// bits: 9 is 8 + 1, an emoji that is normal and also ignores scaling.
constexpr std::string_view table =
    "id\tname\tcount\tx\ty\tw\th\tflags\n"
    "1\tsmile\t1\t0.25\t0.5\t0.125\t0.125\t1\n"
    "\n"
    "2\tbig\t1\t0\t0\t0.25\t0.25\t2\r\n"
    "3\tbar\t3\t0\t0.75\t0.0625\t0.125\t4\textra\n"
    "4\tnone\t0\t0\t0\t0.1\t0.1\t4\n"
    "5\t\xF0\x9F\x98\x80\t1\t0.5\t0.5\t0.1\t0.1\t9\n";

std::u16string U(std::string_view text) { return Utf::ToUtf16(text); }

class EmojiTextUtilTest : public Testing::ScriptTest {
 protected:
  // The table must be built before any parse, since without one markup comes back untouched. The
  // handle taken here is the first of its engine, so it is 0.
  EmojiTextUtilTest() {
    RegisterCore();
    RegisterUIGame();
    Util::BuildEmojiLookUp(table);
    handle = Util::AllocEmojiTextHandle();
  }

  std::u16string Parse(std::string_view markup) { return Util::ParseText(U(markup), setting, handle); }

  /// The output position of every glyph.
  std::vector<int> Glyphs() const { return Util::Handle(handle)->indexMap; }

  // Goes from glyph number to position, then looks for that position among the character records.
  // A glyph without a record yields a default CharInfo, so plain text can be compared too.
  Util::CharInfo InfoOf(int glyph) const {
    int position = -1;
    EXPECT_TRUE(Util::TryGetNewIndex(handle, glyph, position));
    for (const auto& [at, info] : Util::Handle(handle)->charInfoDic) {
      if (at == position) return info;
    }
    return {};
  }

  EmojiTextSetting setting;
  int handle = -1;
};

// The size is 20 * 1.5 = 30. In the display, "a" and the no-break space sit at 0 and 1, the nine
// characters of the opening tag at 2 to 10, the placeholder at 11, the closing tag at 12 to 18,
// and the last two glyphs at 19 and 20.
TEST_F(EmojiTextUtilTest, ScaledEmojiIsOnePlaceholderInsideASizeTagAndSpacesStopBreaking) {
  setting.fontSize = 20;
  setting.emojiScale = 1.5F;
  EXPECT_EQ(Parse("a [smile] b"), u"a\u00A0<size=30>\u54C1</size>\u00A0b");
  EXPECT_THAT(Glyphs(), ElementsAre(0, 1, 11, 19, 20));
  EXPECT_EQ(InfoOf(2), (Util::CharInfo{Util::emojiLayer, -1, -1}));
  EmojiInfo emoji;
  ASSERT_TRUE(Util::TryGetEmojiInfo(handle, 2, emoji));
  EXPECT_EQ(emoji.x, 0.25F);
  EXPECT_EQ(emoji.y, 0.5F);
  EXPECT_EQ(emoji.size_x, 0.125F);
  EXPECT_TRUE(emoji.IsNormalEmoji());
  // The variable still holds the smile from the lookup above, so this also shows that a failed
  // lookup overwrites its output with Empty.
  EXPECT_FALSE(Util::TryGetEmojiInfo(handle, 1, emoji));
  EXPECT_EQ(emoji, EmojiInfo::Empty);
  // The list holds glyph numbers, hence 2 and not the position 11.
  EXPECT_THAT(Util::GetEmojiIndex(handle), ElementsAre(2));
}

// The big emoji takes bigEmojiScale, 20 * 2 = 40, while the normal one is untouched by it and gets
// no size tag. The last emoji would be 20 * 3 = 60 if its ignore-scale bit did not come first.
TEST_F(EmojiTextUtilTest, EmojiSizeFollowsTheFirstScaleThatAppliesToItsKind) {
  setting.fontSize = 20;
  setting.bigEmojiScale = 2;
  EXPECT_EQ(Parse("[smile]"), u"\u54C1");
  EXPECT_EQ(Parse("[big]"), u"<size=40>\u54C1</size>");
  setting.emojiScale = 3;  // ignore-scale wins even over a normal flag
  EXPECT_EQ(Parse("[\xF0\x9F\x98\x80]"), u"\u54C1");
}

// The glyph count leaves out matched rich tags, tabs and line breaks, though these stay in the
// display. A space does count, because it becomes a no-break space.
struct VisibleCase {
  std::string markup;
  std::string display;
  int glyphs;
};

TEST_F(EmojiTextUtilTest, BadMarkupShowsAsWrittenAndMatchedTagsAreNoGlyphs) {
  // An unclosed tag counts letter by letter: "<color=red>" gives 11 glyphs and the x makes 12.
  // Custom tags such as button and line vanish from the display even when unmatched, and the "!"
  // after a bracket is dropped so that the name shows as text.
  const VisibleCase cases[] = {
      {"<color=red>x", "<color=red>x", 12},
      {"<b>x</b>", "<b>x</b>", 1},
      {"<color=#FFFFFF>x</color>", "<color=#FFFFFF>x</color>", 1},
      {"</i>", "</i>", 4},
      {"[nothing]", "[nothing]", 9},
      {"[!smile]", "[smile]", 7},
      {"[]", "[]", 2},
      {"text<ab", "text<ab", 7},
      {"text[ab", "text[ab", 7},
      {"a<b[c", "a<b[c", 5},
      {"[a<b>c]", "[a<b>c]", 7},
      {"x]y>z", "x]y>z", 5},
      {"a\tb\nc", "a\tb\nc", 3},
      {"<button>x</button>", "x", 1},
      {"</line>x<line>y", "xy", 2},
      // The tags opened after the one closed stay text; the closing tag is rich because it matched.
      {"<b><i><u>x</i></b>", "<b><i><u>x</i></b>", 4},
  };
  for (const VisibleCase& c : cases) {
    SCOPED_TRACE(c.markup);
    EXPECT_EQ(Parse(c.markup), U(c.display));
    EXPECT_EQ(static_cast<int>(Glyphs().size()), c.glyphs);
  }
  // The matched <b> and <i> fill positions 0 to 5 without being glyphs. The unmatched <u> is drawn
  // from 6 to 8, and x follows at 9.
  Parse("<b><i><u>x</i></b>");
  EXPECT_THAT(Glyphs(), ElementsAre(6, 7, 8, 9));
  Parse("a\tb\nc");
  EXPECT_THAT(Glyphs(), ElementsAre(0, 2, 4));
}

TEST_F(EmojiTextUtilTest, ButtonsCarryTheirIndexTagAndUnderlinesCountUp) {
  // The number tag right after the opening button tag is consumed as the button's index. The
  // escaped "[hi]" leaves four glyphs, and each must carry that index.
  EXPECT_EQ(Parse("<button><3>[!hi]</button>"), u"[hi]");
  for (int glyph = 0; glyph < 4; ++glyph) {
    EXPECT_EQ(InfoOf(glyph), (Util::CharInfo{Util::buttonLayer, 3, -1}));
    int index = 0;
    EXPECT_TRUE(Util::TryGetButtonIndex(handle, glyph, index));
    EXPECT_EQ(index, 3);
  }

  // A button without a number tag has index -1 and is still found. Callers must therefore go by
  // the returned bool, not by the index, to tell whether a glyph lies in a button.
  EXPECT_EQ(Parse("<button>go</button>!"), u"go!");
  int index = 0;
  EXPECT_TRUE(Util::TryGetButtonIndex(handle, 0, index));
  EXPECT_EQ(index, -1);
  EXPECT_FALSE(Util::TryGetButtonIndex(handle, 2, index));

  // A tag that holds no number is not taken as an index: it stays visible, so "<x>go" has five
  // glyphs. Spaces around the number and a minus sign are accepted.
  EXPECT_EQ(Parse("<button><x>go</button>"), u"<x>go");
  EXPECT_EQ(Glyphs().size(), 5U);
  EXPECT_EQ(Parse("<button>< -12 >go</button>"), u"go");
  EXPECT_EQ(InfoOf(0).buttonIndex, -12);

  // Underlined spans are numbered from 0 in order of appearance. The emoji inside the second span
  // gets no underline, and the failed query sets its output back to -1.
  EXPECT_EQ(Parse("<line>a</line><line>b[smile]</line><flash>c</flash>"), u"ab\u54C1c");
  int line = 0;
  EXPECT_TRUE(Util::TryGetUnderLineIndex(handle, 0, line));
  EXPECT_EQ(line, 0);
  EXPECT_TRUE(Util::TryGetUnderLineIndex(handle, 1, line));
  EXPECT_EQ(line, 1);
  EXPECT_FALSE(Util::TryGetUnderLineIndex(handle, 2, line));
  EXPECT_EQ(line, -1);
  EXPECT_EQ(InfoOf(2), (Util::CharInfo{Util::emojiLayer, -1, -1}));
  EXPECT_FALSE(Util::IsFlash(handle, 2));
  EXPECT_TRUE(Util::IsFlash(handle, 3));
}

// The result fits a running count: the stray closing tag takes it to -1, the first opening tag
// only brings it back to 0, so "a" stays off, and the second raises it to 1 for "b".
TEST_F(EmojiTextUtilTest, AClosingCustomTagWithoutAnOpeningOneLeavesTheNextSpanOff) {
  Parse("</flash><flash>a<flash>b");
  EXPECT_FALSE(Util::IsFlash(handle, 0));
  EXPECT_TRUE(Util::IsFlash(handle, 1));
}

// Neither a handle that was never allocated nor a negative one stops a parse: the markup is
// returned as it came, and the queries report failure or an empty list.
TEST_F(EmojiTextUtilTest, TextsParseUnchangedWithoutATableOrAHandle) {
  EXPECT_EQ(Util::ParseText(U("[smile]"), setting, handle + 1), u"[smile]");
  EXPECT_EQ(Util::ParseText(U("[smile]"), setting, -1), u"[smile]");
  int position = 0;
  EXPECT_FALSE(Util::TryGetNewIndex(-1, 0, position));
  EXPECT_FALSE(Util::SetTextGenerator(-1, nullptr));
  EXPECT_TRUE(Util::GetEmojiIndex(-5).empty());
  EXPECT_EQ(Util::ParseText(U(""), setting, handle), u"");

  // A new engine starts without a table or handles, so the fixture's handle no longer counts and
  // another is allocated. With no table even the button tags stay in the text, and no glyphs are
  // recorded.
  CloseLua();
  engine.reset();
  engine.emplace();
  const int fresh = Util::AllocEmojiTextHandle();
  EXPECT_FALSE(Util::HasEmojiLookUp());
  EXPECT_EQ(Util::ParseText(U("<button>[smile]</button>"), setting, fresh), u"<button>[smile]</button>");
  EXPECT_TRUE(Util::Handle(fresh)->indexMap.empty());
}

TEST_F(EmojiTextUtilTest, HandlesAreReusedLowestFirst) {
  EXPECT_EQ(handle, 0);
  EXPECT_EQ(Util::AllocEmojiTextHandle(), 1);
  EXPECT_EQ(Util::AllocEmojiTextHandle(), 2);
  EXPECT_EQ(Util::AllocEmojiTextHandle(), 3);
  // Gives handle 2 some records, so that the release has something to clear before the number is
  // handed out again.
  Util::ParseText(U("[smile]"), setting, 2);
  Util::ReleaseEmojiTextHandle(2);
  EXPECT_TRUE(Util::Handle(2)->indexMap.empty());
  EXPECT_EQ(Util::AllocEmojiTextHandle(), 2);
  EXPECT_EQ(Util::AllocEmojiTextHandle(), 4);

  // Handles 0 to 4 exist, which is the count of 5 in the message. A release beyond them is logged
  // as an error and does not throw.
  Util::ReleaseEmojiTextHandle(9);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ReleaseEmojiTextHandle out of list Index:9 ListCount:5")));
}

TEST_F(EmojiTextUtilTest, ParsingOneTextLeavesAnothersRecordsAlone) {
  const int other = Util::AllocEmojiTextHandle();
  Parse("<button><1>[smile]</button>");
  Util::ParseText(U("<line>plain and long</line>"), setting, other);
  EXPECT_THAT(Glyphs(), ElementsAre(0));
  // The layers are bits that combine, so an emoji inside a button answers to both.
  EXPECT_EQ(InfoOf(0), (Util::CharInfo{Util::emojiLayer | Util::buttonLayer, 1, -1}));
}

/// Everything a record says lies inside the display text, in order, and no glyph starts at the second half of a pair.
void ExpectRecordsInside(const Util::EmojiTextHandle& handle, const std::u16string& display) {
  // Starting below zero lets a first glyph at position 0 pass the strictly rising check.
  int last = -1;
  for (const int position : handle.indexMap) {
    // A failed ASSERT leaves only this helper, so the caller goes on with its next input. The
    // bounds are checked before the position is used to index the display.
    ASSERT_GT(position, last);
    ASSERT_LT(position, static_cast<int>(display.size()));
    ASSERT_FALSE(Utf::IsLowSurrogate(display[static_cast<size_t>(position)]));
    last = position;
  }
  for (const auto& [position, info] : handle.charInfoDic) ASSERT_LT(position, static_cast<int>(display.size()));
  // This map runs from position to glyph number, so looking that glyph up in indexMap must lead
  // back to the same position.
  for (const auto& [position, glyph] : handle.emojiIndexMap) {
    ASSERT_EQ(display[static_cast<size_t>(position)], Util::emojiChar);
    ASSERT_EQ(handle.indexMap[static_cast<size_t>(glyph)], position);
  }
}

TEST_F(EmojiTextUtilTest, HostileMarkupEndsAsTextWithRecordsInsideIt) {
  std::string repeated;
  // Appends whole pieces until the text reaches 64 KiB, so a piece is never cut in half. The
  // lambda returns a copy, which lets the calls below share one buffer.
  const auto repeat = [&](std::string_view piece) {
    repeated.clear();
    while (repeated.size() < 64 * 1024) repeated += piece;
    return repeated;
  };
  const std::vector<std::string> inputs{
      repeat("<b>"),
      repeat("</b>"),
      repeat("<b><i>[smile]"),
      repeat("<button><"),
      repeat("<line>[smile]<"),
      repeat("["),
      repeat("<"),
      repeat("[bar]"),
      repeat("\xF0\x9F\x98\x80"),
      "\xF0\x9F\x98\x80[smile]\xF0\x9F\x98\x80",
      "[\xF0\x9F\x98\x80]<\xF0\x9F\x98\x80>x</\xF0\x9F\x98\x80>",
      "bad \xFF\xFE bytes \xED\xA0\x80 lone \xC3",
      "[smile\xF0\x9F",
  };
  for (const std::string& input : inputs) {
    SCOPED_TRACE(input.substr(0, 40));
    const std::u16string display = Parse(input);
    EXPECT_FALSE(display.empty());
    ExpectRecordsInside(*Util::Handle(handle), display);
  }
  // Each of the three bytes of an encoded surrogate becomes its own replacement character.
  EXPECT_EQ(Parse("bad \xED\xA0\x80!"), u"bad\u00A0\uFFFD\uFFFD\uFFFD!");
  // The character outside the basic plane takes two UTF-16 units but is one glyph. The placeholder
  // is therefore at position 2 while its glyph number is 1.
  EXPECT_EQ(Parse("\xF0\x9F\x98\x80[smile]"), u"\U0001F600\u54C1");
  EXPECT_THAT(Glyphs(), ElementsAre(0, 2));
  EXPECT_THAT(Util::GetEmojiIndex(handle), ElementsAre(1));
  EXPECT_EQ(Parse("[\xF0\x9F\x98\x80]"), u"\u54C1");
}

TEST_F(EmojiTextUtilTest, TheTableRejectsShortLinesBadNumbersAndRepeatedNamesKeepingWhatCameBefore) {
  // An empty field still counts as a field, so the row without a cell count fails on the number
  // and not on the field total.
  const struct {
    std::string line;
    std::string error;
  } cases[] = {
      {"9\tshort\t1\t0\t0\t0\t0", "has 7 fields where 8 are needed"},
      {"9\tbad\t1\tx\t0\t0\t0\t1", "no number for x"},
      {"9\tempty\t\t0\t0\t0\t0\t1", "no number for the cell count"},
      {"9\tsmile\t1\t0\t0\t0\t0\t1", "names \"smile\" again on line 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string text = "header\n1\tsmile\t1\t0\t0\t1\t1\t1\n" + c.line + "\n3\tlater\t1\t0\t0\t1\t1\t1\n";
    EXPECT_THAT([&] { Util::BuildEmojiLookUp(text); }, ::testing::ThrowsMessage<Error>(HasSubstr(c.error)));
    EXPECT_NE(Util::FindEmoji(u"smile"), nullptr);
    EXPECT_EQ(Util::FindEmoji(u"later"), nullptr);
  }
  EXPECT_EQ(Util::FindEmoji(u"big"), nullptr);  // each build replaces the table
}

TEST_F(EmojiTextUtilTest, ScriptsBuildTheTableAndParseThroughTheReflectedClass) {
  // The raw string passes \n and \t on for Lua to interpret. An output parameter of a C++ method
  // arrives in the script as a second result after the bool.
  Run(R"(
    local Util = Qelua.Type("EmojiTextSpace.EmojiTextUtil")
    Util.BuildEmojiLookUp("header\n1\tsmile\t1\t0\t0\t1\t1\t1\n")
    local setting = EmojiTextSpace.EmojiTextSetting.New()
    local id = Util.AllocEmojiTextHandle()
    result = Util.ParseText("<button><7>[smile]</button>", setting, id)
    found, button = Util.TryGetButtonIndex(id, 0)
    found2, info = Util.TryGetEmojiInfo(id, 0)
    width = info.size_x
  )");
  // These three bytes are the placeholder U+54C1 in UTF-8, the form in which strings reach the
  // script.
  EXPECT_EQ(Eval<std::string>("result"), "\xE5\x93\x81");
  EXPECT_TRUE(Eval<bool>("found"));
  EXPECT_EQ(Eval<int>("button"), 7);
  EXPECT_EQ(Eval<float>("width"), 1);
  EXPECT_THAT(ErrorOf(R"(EmojiTextSpace.EmojiTextUtil.BuildEmojiLookUp("h\nonly\ttwo\n"))"),
              HasSubstr("has 2 fields where 8 are needed"));
}

TEST_F(EmojiTextUtilTest, ALongEmojiThatWouldWrapMovesWholeToTheNextLine) {
  auto& text = NewWith<UI::Text>("Text");
  text.SetFontSize(20);
  setting.text = &text;
  setting.fontSize = 20;
  // Measured in a very wide area so that nothing wraps and the widths are those of the bare
  // characters.
  TextGenerator probe;
  TextSettings measure = text.GenerationSettings({99999, 99999});
  const float letters = probe.PreferredWidth(u"aaaa", measure);
  const float cell = probe.PreferredWidth(u"\u54C1", measure);
  ASSERT_GT(cell, 0);
  // Room for the letters and one and a half cells.
  setting.workingRowWidth = (letters + cell * 1.5F) / text.PixelsPerUnit();

  // The first cell would fit after the letters but the second would not, so a line break goes in
  // at position 4. The cells move to positions 5 to 7, yet their glyph numbers remain 4 to 6
  // because a line break is no glyph.
  EXPECT_EQ(Parse("aaaa[bar]b"), u"aaaa\n\u54C1\u54C1\u54C1b");
  const auto& records = *Util::Handle(handle);
  EXPECT_THAT(records.offsetList, ElementsAre(4));
  EXPECT_THAT(Util::GetEmojiIndex(handle), ElementsAre(4, 5, 6));
  // Gives the number of breaks inserted up to a glyph: none for the last letter, one from the
  // first cell on.
  EXPECT_EQ(Util::GetLineOffset(handle, 3), 0);
  EXPECT_EQ(Util::GetLineOffset(handle, 4), 1);

  // IsSameLine needs a layout of the display text, so this one uses the same row width as the
  // parse. It is local, and is taken off the handle again before it goes out of scope.
  TextGenerator shown;
  shown.Populate(u"aaaa\n\u54C1\u54C1\u54C1b", text.GenerationSettings({setting.workingRowWidth, 99999}));
  ASSERT_TRUE(Util::SetTextGenerator(handle, &shown));
  EXPECT_TRUE(Util::IsSameLine(handle, 4, 6));
  EXPECT_FALSE(Util::IsSameLine(handle, 3, 4));
  EXPECT_TRUE(Util::IsSameLine(handle, 0, 3));
  Util::SetTextGenerator(handle, nullptr);

  // A long emoji of no cells still writes its placeholder, and the pass goes past it.
  EXPECT_EQ(Parse("aaaa[none][none]"), u"aaaa\u54C1\u54C1");
  EXPECT_TRUE(Util::Handle(handle)->offsetList.empty());
}

/// The breaks of a row of long emoji match those of laying the text out again after every break.
TEST_F(EmojiTextUtilTest, LongEmojiInANarrowRowBreakAsALayoutAfterEveryBreakWould) {
  auto& text = NewWith<UI::Text>("Text");
  text.SetFontSize(20);
  setting.fontSize = 20;
  std::string markup;
  // Zero to four letters in turn before each emoji make them start at varying places in the row.
  for (int emoji = 0; emoji < 40; ++emoji) markup += std::string(static_cast<size_t>(emoji % 5), 'a') + "[bar] b";
  // No text component is set yet, so this parse inserts no breaks and gives the reference its
  // starting text.
  const std::u16string unbroken = Parse(markup);
  std::vector<int> placeholders;
  // The loop below reads these in threes, one triple for each three-cell emoji, and so relies on
  // the positions coming in ascending order.
  for (const auto& [position, emoji] : Util::Handle(handle)->emojiInfoDic) placeholders.push_back(position);
  ASSERT_EQ(placeholders.size(), 120U);

  // At 2.5 cells a three-cell emoji cannot fit even on a line of its own, and must still get no
  // more than one break.
  for (const float cells : {2.5F, 4.5F, 7.5F}) {
    TextGenerator probe;
    const float cell = probe.PreferredWidth(u"\u54C1", text.GenerationSettings({99999, 99999}));
    setting.workingRowWidth = cells * cell / text.PixelsPerUnit();
    const TextSettings row = text.GenerationSettings({setting.workingRowWidth, 99999});
    std::u16string expected = unbroken;
    int inserted = 0;
    // The slow reference: lay out the text so far, and if an emoji's first and last cells fall on
    // different lines, put a break before it. Positions come from the unbroken text, so each is
    // shifted by the breaks already inserted; after two breaks, position 10 is found at 12.
    for (size_t first = 0; first < placeholders.size(); first += 3) {
      probe.Populate(expected, row);
      const int start = placeholders[first] + inserted;
      if (probe.LineOf(start) == probe.LineOf(placeholders[first + 2] + inserted)) continue;
      expected.insert(static_cast<size_t>(start), 1, u'\n');
      ++inserted;
    }
    SCOPED_TRACE(cells);
    // Keeps the comparison from passing on a row where hardly anything had to wrap.
    ASSERT_GT(inserted, 5);
    setting.text = &text;
    EXPECT_EQ(Parse(markup), expected);
    EXPECT_EQ(std::ssize(Util::Handle(handle)->offsetList), inserted);
    setting.text = nullptr;
  }
}

}  // namespace
}  // namespace Halcyra::EmojiTextSpace
