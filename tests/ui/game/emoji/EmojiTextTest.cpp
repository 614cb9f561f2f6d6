#include "ui/game/emoji/EmojiText.h"

#include <cmath>
#include <string>
#include <vector>

#include "EmojiTextFixture.h"
#include "engine/base/Random.h"
#include "engine/object/Template.h"
#include "engine/ui/canvas/CanvasSystem.h"

namespace Halcyra::EmojiTextSpace {
namespace {

using namespace Vell;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class EmojiTextTest : public EmojiTextFixture {};

Vector2 UV1(const UI::Vertex& vertex) { return {vertex.uv1.x, vertex.uv1.y}; }

TEST_F(EmojiTextTest, GlyphsEmojiAndFlashesGetTheirOwnSecondCoordinates) {
  EmojiText& text = NewText({10, 190}, "a[smile]<flash>b</flash>");
  Rebuild();
  ASSERT_EQ(QuadCount(text), 3);
  EXPECT_EQ(UV1(Corner(text, 0, 0)), Vector2());
  // The emoji's quad runs from its bottom left corner and reads its atlas cell, inset by a 64th of the cell.
  const float m = 0.5F / 64;
  EXPECT_EQ(UV1(Corner(text, 1, 0)), Vector2(0.5F + m, m));
  EXPECT_EQ(UV1(Corner(text, 1, 1)), Vector2(1 - m, m));
  EXPECT_EQ(UV1(Corner(text, 1, 2)), Vector2(1 - m, 0.5F - m));
  EXPECT_EQ(UV1(Corner(text, 1, 3)), Vector2(0.5F + m, 0.5F - m));
  EXPECT_LT(Corner(text, 1, 0).position.y, Corner(text, 1, 3).position.y);
  EXPECT_LT(Corner(text, 1, 0).position.x, Corner(text, 1, 1).position.x);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(UV1(Corner(text, 2, k)), EmojiText::flashUV);
  EXPECT_THAT(text.GradientMap(), ElementsAre(0, 2));
  EXPECT_THAT(text.EmojiQuads(), ElementsAre(1));
  EXPECT_THAT(text.GetEmojiIndex(), ElementsAre(1));

  text.SetText("[smile][wide]");
  Rebuild();
  EXPECT_THAT(text.GradientMap(), IsEmpty());
  text.SetText("plain words");
  Rebuild();
  EXPECT_EQ(text.GradientMap().size(), 11U);  // one per glyph, the no-break space too
  EXPECT_EQ(QuadCount(text), 11);
}

TEST_F(EmojiTextTest, ALongEmojiIsOneStripPerAtlasRowItCrosses) {
  // Five cells of a quarter from the third column: two to the end of the row, then three from the start of the next.
  EmojiText& text = NewText({10, 190}, "[five]x");
  Rebuild();
  ASSERT_EQ(QuadCount(text), 3);
  const float cell = Corner(text, 0, 1).position.x - Corner(text, 0, 0).position.x;
  const float second = Corner(text, 1, 1).position.x - Corner(text, 1, 0).position.x;
  ASSERT_GT(cell, 0);
  EXPECT_FLOAT_EQ(second / cell, 1.5F);
  EXPECT_FLOAT_EQ(Corner(text, 1, 0).position.x, Corner(text, 0, 1).position.x);
  const float m = 0.25F / 64;
  EXPECT_EQ(UV1(Corner(text, 0, 0)), Vector2(0.5F + m, 0.25F - m));
  EXPECT_EQ(UV1(Corner(text, 0, 1)), Vector2(1 - m, 0.25F - m));
  EXPECT_EQ(UV1(Corner(text, 1, 0)), Vector2(m, 0.5F - m));
  EXPECT_EQ(UV1(Corner(text, 1, 2)), Vector2(0.75F - m, 0.25F + m));
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Corner(text, 1, k).uv0, Vector4(1, 1, 0, 0));
  EXPECT_THAT(text.EmojiQuads(), ElementsAre(0, 1));
  EXPECT_THAT(text.GradientMap(), ElementsAre(2));
}

TEST_F(EmojiTextTest, LongEmojiThatCouldNeverEndDrawNoStripAndTheTextGoesOn) {
  const struct {
    const char* line;
    int strips;
  } cases[] = {
      {"1\tlong\t3\t0\t0\t0\t0.1\t4", 0},        // cells of no width
      {"1\tlong\t3\t0\t0\t1.5\t0.1\t4", 0},      // wider than the atlas
      {"1\tlong\t3\t0\t0\t-0.25\t0.1\t4", 0},    // negative
      {"1\tlong\t3\t1\t0\t0.25\t0.1\t4", 0},     // starting outside its row
      {"1\tlong\t3\t-0.5\t0\t0.25\t0.1\t4", 0},  // left of the atlas
      {"1\tlong\t3\tnan\t0\t0.25\t0.1\t4", 0},
      {"1\tlong\t0\t0\t0\t0.25\t0.1\t4", 1},   // no cells: its one placeholder, once
      {"1\tlong\t-4\t0\t0\t0.25\t0.1\t4", 1},  // the same
      {"1\tlong\t3\t0\t0\t1\t0.1\t4", 3},      // one cell to a row
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EmojiText::BuildEmojiLookUp(std::string("header\n") + c.line + "\n");
    EmojiText& text = NewText({10, 190}, "a[long]b");
    Rebuild();
    EXPECT_EQ(static_cast<int>(text.EmojiQuads().size()), c.strips);
    EXPECT_EQ(text.GradientMap().size(), 2U) << "both letters are drawn";
    for (const UI::Vertex& vertex : Mesh(text)) {
      EXPECT_TRUE(std::isfinite(vertex.position.x) && std::isfinite(vertex.uv1.x));
    }
    DestroyImmediate(text.GetGameObject());
  }
}

TEST_F(EmojiTextTest, ALongEmojiCutShortByTheRectangleDrawsOnlyTheCellsShown) {
  EmojiText::BuildEmojiLookUp("header\n1\tlong\t30\t0\t0\t0.125\t0.125\t4\n");
  // Thirty cells wrap over several lines in a row of 100, after the line break put before them; a rectangle two
  // lines high keeps the break and the first row of cells.
  EmojiText& text = NewText({10, 190}, "<button><4>[long]</button>", 100);
  Rebuild();
  const size_t all = text.EmojiQuads().size();
  text.GetRectTransform().SetSizeAlong(UI::Axis::Vertical, 50);
  text.SetVerticalOverflow(VerticalWrapMode::Truncate);
  Rebuild();
  EXPECT_GT(text.EmojiQuads().size(), 0U);
  EXPECT_LT(text.EmojiQuads().size(), all);
  const auto& rects = text.ButtonBuilder().Rects();
  ASSERT_TRUE(rects.Find(4));
  for (const Rect& rect : *rects.Find(4)) EXPECT_GT(rect.width, 0);
}

TEST_F(EmojiTextTest, AButtonHasOneRectanglePerLineItCovers) {
  // Each letter "m" is about 17 pixels; a row of 60 holds three.
  EmojiText& text = NewText({10, 190}, "<button><1>mm</button>m<button><2>mmmm</button>", 60);
  Rebuild();
  const auto& rects = text.ButtonBuilder().Rects();
  ASSERT_TRUE(rects.Find(1) && rects.Find(2));
  EXPECT_EQ(rects.Find(1)->size(), 1U);
  ASSERT_EQ(rects.Find(2)->size(), 2U);
  const Rect first = rects.Find(2)->front();
  const Rect second = rects.Find(2)->back();
  EXPECT_GT(first.y, second.y);
  EXPECT_GT(first.width, second.width * 2) << "the second line holds three of the span's four letters";

  // An index that resumes in the middle of a later line gets a rectangle there, not a stretch of the first.
  text.SetText("<button><7>m</button>mmm<button><7>m</button>");
  Rebuild();
  const std::vector<Rect>& seven = *text.ButtonBuilder().Rects().Find(7);
  ASSERT_EQ(seven.size(), 2U);
  EXPECT_LT(seven[0].width, 20);
  EXPECT_LT(seven[1].width, 20);
  EXPECT_GT(seven[1].x, seven[0].x);
  EXPECT_LT(seven[1].y, seven[0].y);
}

TEST_F(EmojiTextTest, HitAreasGrowAboutTheirCentresByTheButtonScale) {
  EmojiTextButtonBuilder builder;
  const int handle = EmojiTextUtil::AllocEmojiTextHandle();
  builder.emojiHandleID = handle;
  EmojiTextUtil::ParseText(u"<button><3>ab</button>", EmojiTextSetting{}, handle);
  ASSERT_TRUE(builder.AddButtonRect(0, {100, 50}, {110, 30}, 1));
  EXPECT_FALSE(builder.AddButtonRect(0, {100, 50}, {100, 30}, 1)) << "no width";
  EXPECT_FALSE(builder.AddButtonRect(5, {100, 50}, {110, 30}, 1)) << "outside any button";
  const struct {
    Vector2 point;
    Vector2 scale;
    bool hit;
  } cases[] = {
      {{95, 40}, {2, 1}, true},      {{115, 40}, {2, 1}, true},    {{94.9F, 40}, {2, 1}, false},
      {{115.1F, 40}, {2, 1}, false}, {{95, 40}, {1, 1}, false},    {{100, 50}, {1, 1}, true},
      {{110, 30}, {1, 1}, true},     {{105, 55}, {1, 1.5F}, true}, {{105, 56}, {1, 1.5F}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.point));
    EXPECT_EQ(builder.HitTest(c.point, c.scale).has_value(), c.hit);
  }
  EXPECT_EQ(builder.HitTest({105, 40}, {1, 1}), 3);
}

TEST_F(EmojiTextTest, AClickOnAButtonSpanReachesLuaWithThePressPosition) {
  EmojiText& text = NewText({20, 180}, "go <button><5>here</button> now");
  Step();
  SetGlobal("text", Ref(text));
  Run(R"(
    clicks = {}
    text:AddClickListener(function(x, y) clicks[#clicks + 1] = {x, y} end, 5)
    text:AddClickListener(function() error("broken listener") end, 6)
  )");
  const Rect area = text.ButtonBuilder().Rects().Find(5)->front();
  // Local units from the top left corner are screen pixels here.
  const Vector2 inside{20 + area.x + area.width / 2, 180 + area.y - area.height / 2};
  Click(inside);
  ASSERT_EQ(Eval<int>("#clicks"), 1);
  EXPECT_FLOAT_EQ(Eval<float>("clicks[1][1]"), inside.x);
  EXPECT_FLOAT_EQ(Eval<float>("clicks[1][2]"), inside.y);

  // Beside the span the text lets the pointer through.
  EXPECT_FALSE(text.Raycast({22, 170}, camera.Get()));
  EXPECT_TRUE(text.Raycast(inside, camera.Get()));
  Click({22, 170});
  EXPECT_EQ(Eval<int>("#clicks"), 1);

  text.ButtonClick(6, inside);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken listener")));
  Run("text:RemoveClickListener(5)");
  Click(inside);
  EXPECT_EQ(Eval<int>("#clicks"), 1);

  // An overlay canvas has no camera: its buttons are drawn but not clicked.
  Run("text:AddClickListener(function(x, y) clicks[#clicks + 1] = {x, y} end, 5)");
  canvas->SetRenderMode(UI::RenderMode::Overlay);
  canvas->SetWorldCamera(nullptr);
  Step();
  EXPECT_FALSE(text.IsClickButton(inside));
  Click(inside);
  EXPECT_EQ(Eval<int>("#clicks"), 1);
}

TEST_F(EmojiTextTest, UnderlinesFollowTheirRunsAcrossEmojiAndLines) {
  EmojiText& text = NewText({10, 190}, "<line><color=#FF0000FF>ab</color>[smile]<color=#00FF00FF>cd</color></line>");
  Rebuild();
  // a, the line under a b, b, the emoji, c, the line under c d, d.
  ASSERT_EQ(QuadCount(text), 7);
  const auto isLine = [&](int q) {
    return Corner(text, q, 0).uv0 == Vector4() && UV1(Corner(text, q, 0)) == Vector2();
  };
  EXPECT_TRUE(isLine(1));
  EXPECT_TRUE(isLine(5));
  EXPECT_EQ(Corner(text, 1, 0).color, Color32(255, 0, 0, 255));
  EXPECT_EQ(Corner(text, 5, 0).color, Color32(0, 255, 0, 255));
  // Under: the line's top is a glyph height below the glyphs' tops.
  EXPECT_LT(Corner(text, 1, 0).position.y, Corner(text, 0, 0).position.y);
  EXPECT_FLOAT_EQ(Corner(text, 1, 0).position.x, Corner(text, 0, 0).position.x);
  EXPECT_FLOAT_EQ(Corner(text, 1, 1).position.x, Corner(text, 2, 1).position.x);
  EXPECT_THAT(text.GradientMap(), IsEmpty()) << "underlined glyphs keep their colour";

  // A run that wraps gets a line per row, all in the colour of its first glyph.
  text.SetText("<line><color=#0000FFFF>mmm</color>mmmm</line>");
  text.SetWorkingRowWidth(60);
  text.SetText("");
  text.SetText("<line><color=#0000FFFF>mmm</color>mmmm</line>");
  Rebuild();
  int lines = 0;
  for (int q = 0; q < QuadCount(text); ++q) {
    if (!isLine(q)) continue;
    ++lines;
    EXPECT_EQ(Corner(text, q, 0).color, Color32(0, 0, 255, 255));
  }
  EXPECT_EQ(lines, 3);

  text.SetLineMode(LineMode::Top);
  Rebuild();
  EXPECT_FLOAT_EQ(Corner(text, 0, 0).position.y, Corner(text, 1, 0).position.y) << "the first line's top";
}

TEST_F(EmojiTextTest, AtlasPixelsShowWhereEmojiAreDrawn) {
  NewText({20, 180}, "[smile]");
  NewText({20, 100}, "[wide] [bar]");
  Step();
  const Bitmap screen = Testing::ScreenPixels();
  Testing::SavePicture(screen, "emoji-text");
  EXPECT_GT(Testing::CountPixels(screen, Testing::IsColor(Color::Green)), 100);
  EXPECT_GT(Testing::CountPixels(screen, Testing::IsColor(Color::Blue)), 100);
  // The long emoji's three cells lie in the white quarter.
  EXPECT_GT(Testing::CountPixels(screen, Testing::IsColor(Color::White)), 3 * 100);
  EXPECT_EQ(Testing::CountPixels(screen, Testing::IsColor(Color::Red)), 0);
  EXPECT_THAT(Testing::ScreenPixel(28, 170), Testing::IsColor(Color::Green));
}

TEST_F(EmojiTextTest, SettersStoreClampAndRebuildAsScriptsExpect) {
  EmojiText& text = NewText({10, 190}, "hello");
  Step(2);  // the font's texture grows at the first build, which asks for one more
  SetGlobal("text", Ref(text));
  const auto builds = [] { return UI::CanvasSystem::Instance().meshBuilds; };

  int64_t before = builds();
  before = builds();
  Run(R"(text.text = "hello")");
  Step();
  EXPECT_EQ(builds(), before) << "the same text does nothing";
  for (int i = 0; i < 2; ++i) {
    before = builds();
    Run(R"(text.text = "")");
    Step();
    EXPECT_EQ(builds(), before + 1) << "empty rebuilds every time";
  }
  EXPECT_EQ(Eval<std::string>("text.emojiText"), "");

  Run("text.IconScale = -2; text.BigIconScale = 2; text.TextOffect = -1; text.TextOffect_line = -3");
  EXPECT_EQ(text.IconScale(), 0);
  EXPECT_EQ(text.BigIconScale(), 2);
  EXPECT_EQ(text.TextOffect(), 0);
  EXPECT_EQ(text.TextOffectLine(), 0);
  // Scales take effect at the next parse.
  Run(R"(text.text = "[wide]")");
  EXPECT_EQ(Eval<std::string>("text.emojiText"), "<size=40>\xE5\x93\x81</size>");

  Run("text.Padding = Vell.Vector2.New(30, 4)");
  const Vector2 padded = text.GetRectSize();
  Run("text.Padding = Vell.Vector2.New(0, 0)");
  EXPECT_NEAR(padded.x - text.GetRectSize().x, 30, 0.01F);
  EXPECT_NEAR(padded.y - text.GetRectSize().y, 4, 0.01F);
  EXPECT_EQ(Eval<float>("text.minRowWidth"), 20);
  Run(R"(text.text = "x")");
  EXPECT_EQ(text.GetRectSize().x, 20) << "no narrower than the minimum";
  Run(R"(text.text = "a rather long line of words that wraps")");
  EXPECT_EQ(text.GetRectSize().x, 190) << "no wider than the working row";
  EXPECT_EQ(Eval<float>("text:GetFirstLineHeight()"), 0);
  EXPECT_EQ(Eval<int>("text.lineMode"), 2);

  // Clear forgets everything and rebuilds nothing.
  Step();
  before = builds();
  Run("text:Clear()");
  Step();
  EXPECT_EQ(builds(), before);
  EXPECT_EQ(text.GetText(), "");
  EXPECT_EQ(Eval<std::string>("text.emojiText"), "");
}

TEST_F(EmojiTextTest, HandlesBelongToCreatedTextsAndNeverCrossToAnother) {
  EmojiText& first = NewText({10, 190}, "<button><1>[smile]</button>");
  const int handle = first.EmojiHandleID();
  ASSERT_GE(handle, 0);

  // A text that is set before its object ever runs has no handle and writes into none.
  GameObject& sleeping = NewObject("Sleeping", &canvas->GetTransform());
  sleeping.SetActive(false);
  auto& later = sleeping.AddComponent<EmojiText>();
  later.SetText("<line>other</line>");
  EXPECT_EQ(later.EmojiHandleID(), -1);
  EXPECT_THAT(first.GetEmojiIndex(), ElementsAre(0));
  int button = -1;
  EXPECT_TRUE(EmojiTextUtil::TryGetButtonIndex(handle, 0, button));
  sleeping.SetActive(true);
  EXPECT_GE(later.EmojiHandleID(), 0);
  EXPECT_NE(later.EmojiHandleID(), handle);
  EXPECT_EQ(later.EmojiTextString(), "other");

  // A copy takes a handle of its own.
  const Ref<GameObject> copy = Instantiate(Ref(first.GetGameObject()), &canvas->GetTransform());
  auto& copied = *copy->GetComponent<EmojiText>();
  EXPECT_GE(copied.EmojiHandleID(), 0);
  EXPECT_NE(copied.EmojiHandleID(), handle);
  EXPECT_THAT(copied.GetEmojiIndex(), ElementsAre(0));

  DestroyImmediate(first.GetGameObject());
  EXPECT_THAT(TakeErrors(), IsEmpty());
  EXPECT_EQ(EmojiTextUtil::AllocEmojiTextHandle(), handle) << "its handle went back";
}

TEST_F(EmojiTextTest, TemplatesStoreTheFields) {
  GameObject& object = Spawn(R"({"components": [{"type": "RectTransform"}, {"type": "EmojiText", "text": "[wide]",
    "fontSize": 10, "_bigIconScale": 3, "_workingRowWidth": 120, "_lineMode": "Middle", "_buttonScale": [2, 2],
    "_padding": [5, 6], "is_textOffect": true, "_textOffect": 2}]})",
                             &canvas->GetTransform());
  auto& text = *object.GetComponent<EmojiText>();
  EXPECT_EQ(text.EmojiTextString(), "<size=30>\xE5\x93\x81</size>");
  EXPECT_EQ(text.WorkingRowWidth(), 120);
  EXPECT_EQ(text.GetLineMode(), LineMode::Middle);
  EXPECT_EQ(text.ButtonScale(), Vector2(2, 2));
  EXPECT_EQ(text.Padding(), Vector2(5, 6));
  EXPECT_TRUE(text.IsTextOffect());
  EXPECT_EQ(text.GetMaterial(), EmojiText::DefaultEmojiMaterial());
}

/// Every piece of hostile chat shows something, and leaves a neighbour's text as it was.
TEST_F(EmojiTextTest, HostileChatShowsSomethingAndLeavesOtherTextsAlone) {
  EmojiText& neighbour = NewText({10, 60}, "<button><2>[smile]</button> ok <line>x</line>");
  Rebuild();
  const std::vector<UI::Vertex> before(Mesh(neighbour).begin(), Mesh(neighbour).end());
  const std::string display = neighbour.EmojiTextString();

  std::string big;
  const auto repeat = [&](std::string_view piece) {
    big.clear();
    while (big.size() < 64 * 1024) big += piece;
    return big;
  };
  std::vector<std::string> inputs{
      repeat("<b><i><button><line><flash>[smile]"),
      repeat("</line></b></button>"),
      repeat("[bar]"),
      repeat("[five]<"),
      repeat("<button><99999999999999999999>x"),
      repeat("\xED\xA0\x80"),  // lone surrogates
      repeat("\xF0\x9F\x98\x80"),
      repeat("\xFF"),
      "<line>a[bar]b</line><button><1>[five]c</button><flash>[nothing]</flash>",
      "<size=300>big</size><color=#zz>x</color>[",
  };
  RandomSource random(1234);
  const std::string alphabet = "<>[]/!=abclinetuosfhz \n\t\xE5\x93\x81\xF0\x9F";
  const std::vector<std::string> words{"<button>", "<3>",      "</button>", "<line>",  "</line>",
                                       "<flash>",  "</flash>", "[smile]",   "[bar]",   "[five]",
                                       "<b>",      "</b>",     "<size=40>", "</size>", "[!x]"};
  for (int round = 0; round < 60; ++round) {
    std::string markup;
    const int length = random.Range(1, 120);
    for (int i = 0; i < length; ++i) {
      if (random.Range(0, 3) == 0) {
        markup += words[static_cast<size_t>(random.Range(0, static_cast<int>(words.size())))];
      } else {
        markup += alphabet[static_cast<size_t>(random.Range(0, static_cast<int>(alphabet.size())))];
      }
    }
    inputs.push_back(markup);
  }

  EmojiText& chat = NewText({10, 190}, "");
  for (const std::string& input : inputs) {
    SCOPED_TRACE(input.substr(0, 60));
    chat.SetText(input);
    Rebuild();
    // Breaks before long emoji each cost a layout of the whole text, so there are only so many.
    EXPECT_LE(EmojiTextUtil::Handle(chat.EmojiHandleID())->offsetList.size(), 64U);
    for (const UI::Vertex& vertex : Mesh(chat)) {
      ASSERT_TRUE(std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y));
    }
    // Whatever the parse kept as glyphs is drawn.
    if (!EmojiTextUtil::Handle(chat.EmojiHandleID())->indexMap.empty()) {
      EXPECT_GT(QuadCount(chat), 0);
    }
    for (const auto& [index, rects] : chat.ButtonBuilder().Rects()) {
      for (const Rect& rect : rects) ASSERT_GT(rect.width, 0);
    }
  }
  Rebuild();
  EXPECT_EQ(neighbour.EmojiTextString(), display);
  neighbour.SetVerticesDirty();
  Rebuild();
  ASSERT_EQ(Mesh(neighbour).size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(Mesh(neighbour)[i].position, before[i].position);
    EXPECT_EQ(Mesh(neighbour)[i].uv1, before[i].uv1);
  }
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace Halcyra::EmojiTextSpace
