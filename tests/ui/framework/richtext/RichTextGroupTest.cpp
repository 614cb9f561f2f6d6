/*
 * Checks how RichTextGroup cuts marked-up text into pieces, places them with objects and line
 * breaks in a FlowLayoutGroup, and recycles them through a shared cache. The fixture makes a text
 * prefab that gives the pieces their style, and Group joins the rich text group and the flow
 * layout on one object. AddText, AddNewLine and AddObject append children, which Pieces turns into
 * strings for comparison; Clear hands them to the pool or destroys them. Expected widths come from
 * the default font's advances, so they hold for whatever font is built in.
 */
#include <string>
#include <vector>

#include "engine/text/Font.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Layout.h"
#include "ui/framework/UIPanelTest.h"
#include "ui/framework/layout/FlowLayout.h"
#include "ui/framework/richtext/RichTextFlow.h"

namespace Testing {
namespace {

using namespace Halcyra;
using namespace Vell;
using namespace Vell::UI;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// The size of 20 has to match the prefab's font size, or the computed cutting points and widths
// would be off.
int GlyphAdvance(char32_t character) { return Font::Default()->Advance(character, 20); }

class RichTextGroupTest : public UIPanelTest {
 protected:
  RichTextGroupTest() {
    GameObject& prefabObject = NewObject("Prefab");
    prefab = &prefabObject.AddComponent<Text>();
    prefab->SetFontSize(20);
    prefab->GetRectTransform().SetSizeDelta({30, 24});
  }

  /// A group on the screen's top left quarter that wraps at `rowWidth`.
  RichTextGroup& Group(float rowWidth = 100) {
    // The rectangle is as wide as the working row width, so the text is cut at the same width at
    // which the flow layout wraps.
    RectTransform& rect = TopLeftRect(0, 0, rowWidth, 100, nullptr, "Flow");
    flow = &rect.GetGameObject().AddComponent<FlowLayoutGroup>();
    flow->SetWorkingRowWidth(rowWidth);
    auto& group = rect.GetGameObject().AddComponent<RichTextGroup>();
    group.SetTextPrefab(prefab);
    return group;
  }

  /// Each piece's text, and "|" for each line break.
  static std::vector<std::string> Pieces(const RichTextFlow& group) {
    std::vector<std::string> pieces;
    for (const Ref<GameObject>& child : group.Childrens()) {
      // Looks at the child itself and not below it, so a button with a label inside is listed by
      // its name.
      if (const Text* text = child->GetComponent<Text>()) {
        pieces.push_back(text->GetText());
      } else {
        pieces.push_back(child->Name() == "RichTextNewLine" ? "|" : child->Name());
      }
    }
    return pieces;
  }

  Ref<Text> prefab;
  Ref<FlowLayoutGroup> flow;
};

TEST_F(RichTextGroupTest, WrappedColouredTextStaysColouredOnRowTwo) {
  RichTextGroup& group = Group();
  // As many letters as fit into 150, which needs two rows of 100. With an advance of 15 that would
  // be 10 letters, 6 on the first row and 4 on the second.
  const std::string letters(150 / GlyphAdvance('H'), 'H');
  group.AddText("<color=#ff0000>" + letters + "</color>");
  ASSERT_EQ(group.Childrens().size(), 2);
  // Each piece is a text object of its own, so a tag that spans the cut must be closed in the
  // first and opened again in the second.
  EXPECT_THAT(Pieces(group)[0], ::testing::EndsWith("</color>"));
  EXPECT_THAT(Pieces(group)[1], ::testing::StartsWith("<color=#ff0000>"));
  Step();
  const Bitmap screen = ScreenPixels();
  const Rect first = ScreenArea(RectTransform::Of(*group.Childrens()[0]));
  const Rect second = ScreenArea(RectTransform::Of(*group.Childrens()[1]));
  EXPECT_LT(second.YMax(), first.YMax() - 10);  // The second row is below the first.
  for (const Rect& row : {first, second}) {
    const auto [red, other] = RedAndOtherPixels(screen, row);
    EXPECT_GT(red, 30);
    EXPECT_EQ(other, 0);
  }
}

TEST_F(RichTextGroupTest, TextIsCutAtRowEndsLineFeedsAndReopensOnlyTheInnermostTag) {
  const int h = GlyphAdvance('H');
  struct Case {
    const char* name;
    std::string text;
    float rowWidth;
    std::vector<std::string> pieces;
  };
  // A row of 1000 never wraps these texts, so only line feeds split them. At 2.5 advances two
  // letters fit and the third starts a new piece. With nested tags only the colour is closed and
  // reopened at the cut: the opening b stays in the first piece and its end tag comes in the
  // second.
  const std::vector<Case> cases = {
      {"line feed", "ab\ncd", 1000, {"ab", "|", "cd"}},
      {"tag over a line feed",
       "<color=red>ab\ncd</color>",
       1000,
       {"<color=red>ab</color>", "|", "<color=red>cd</color>"}},
      {"cut", std::string(3, 'H'), 2.5f * h, {"HH", "H"}},
      {"nested tags",
       "<b><color=red>HHH</color></b>",
       2.5f * h,
       {"<b><color=red>HH</color>", "<color=red>H</color></b>"}},
      {"closing without an open tag", "a</b>b", 1000, {"a</b>b"}},
      {"a last <", "ab<", 1000, {"ab<"}},
      {"a < that no > follows", "a<b", 1000, {"a<b"}},
      {"a < after a tag", "<i>a<</i>", 1000, {"<i>a<</i>"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    RichTextGroup& group = Group(test.rowWidth);
    group.AddText(test.text);
    EXPECT_THAT(Pieces(group), ElementsAreArray(test.pieces));
    Destroy(Ref(group.GetGameObject()));
    Step();
  }
}

TEST_F(RichTextGroupTest, AnUnclosedLessThanIsMeasuredAsACharacter) {
  // The second argument, 10, is added once to the sum of the advances. Complete tags count
  // nothing, while a less-than sign that starts no tag counts like a letter.
  const struct {
    const char* text;
    int width;
  } cases[] = {
      {"a<b", 10 + GlyphAdvance('a') + GlyphAdvance('<') + GlyphAdvance('b')},
      {"<color=red>ab</color>", 10 + GlyphAdvance('a') + GlyphAdvance('b')},
      {"ab<", 10 + GlyphAdvance('a') + GlyphAdvance('b') + GlyphAdvance('<')},
      {"<", 10 + GlyphAdvance('<')},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    prefab->SetText(test.text);
    EXPECT_FLOAT_EQ(RichTextFlow::GetTextBtnWidth(*prefab, 10), static_cast<float>(test.width));
  }
}

TEST_F(RichTextGroupTest, PiecesAndObjectsFlowIntoRows) {
  RichTextGroup& group = Group();
  GameObject& button = TopLeftRect(0, 0, 30, 20, nullptr, "Button").GetGameObject();
  TopLeftRect(0, 0, 0, 0, &button.GetTransform(), "Label").GetGameObject().AddComponent<Text>().SetText("OKOKOK");
  // AddObject counts an object by the wider of its own width and this label width, hence the
  // maximum of 30 and labelWidth below.
  const float labelWidth = RichTextFlow::GetTextBtnWidth(*button.GetComponentInChildren<Text>(), 10);
  group.AddText("ab");
  group.AddObject(Ref(button));
  EXPECT_EQ(button.GetTransform().Parent(), &group.GetTransform());
  EXPECT_FLOAT_EQ(group.LastRowWidth(),
                  static_cast<float>(GlyphAdvance('a') + GlyphAdvance('b')) + std::max(30.0f, labelWidth));
  GameObject& empty = TopLeftRect(0, 0, 0, 20, nullptr, "Empty").GetGameObject();
  group.AddObject(Ref(empty));
  EXPECT_THAT(Pieces(group), ElementsAre("ab", "Button", "Empty"));

  // A line break fills the rest of the row as last laid out.
  Layout::RebuildNow(flow->GetRectTransform());
  const float lastRow = flow->LastRowWidth();
  group.AddNewLine();
  // The break stays 0.001 short of the remaining width, so it still fits on the row while nothing
  // wider fits after it.
  EXPECT_FLOAT_EQ(group.Childrens().back()->GetComponent<LayoutElement>()->PreferredWidth(), 100 - lastRow - 0.001f);

  // Without a pool, everything goes.
  const Ref<GameObject> buttonHandle = &button;
  const Ref<GameObject> emptyHandle = &empty;
  group.Clear();
  EXPECT_TRUE(group.Childrens().empty());
  // The group keeps its own running row width beside that of the flow layout, and Clear has to
  // reset both.
  EXPECT_FLOAT_EQ(group.LastRowWidth(), 0);
  EXPECT_FLOAT_EQ(flow->LastRowWidth(), 0);
  Step();
  EXPECT_FALSE(buttonHandle);
  EXPECT_FALSE(emptyHandle);
}

TEST_F(RichTextGroupTest, TheCacheKeepsThirtyOfEachKindAndHandsBackOtherObjects) {
  RichTextGroup& group = Group(1000);
  GameObject& pool = NewObject("Pool");
  Run("given = {}");
  SetGlobal("pool", Ref(pool.GetTransform()));
  Run("RichTextGroup.SetPool(pool, function(object) given[#given + 1] = object.name end)");
  // Each round makes two texts and one line break, 64 and 32 in all, so both kinds exceed the
  // limit of 30.
  for (int i = 0; i < 32; ++i) group.AddText("x\ny");
  GameObject& icon = TopLeftRect(0, 0, 10, 10, nullptr, "Icon").GetGameObject();
  group.AddObject(Ref(icon));
  const Ref<GameObject> firstPiece = group.Childrens()[0];
  // The icon is the last child, so the one before it is the last text piece, which no longer finds
  // room in the cache.
  const Ref<GameObject> lastPiece = group.Childrens()[group.Childrens().size() - 2];
  group.Clear();
  Step();
  RichTextCache& cache = RichTextGroup::SharedCache();
  EXPECT_EQ(cache.TextItemCacheCount(), 30);
  EXPECT_EQ(cache.NewLineCacheCount(), 30);
  // Objects that the group did not make itself go to the script's function instead of the cache,
  // here just the icon.
  EXPECT_EQ(Eval<std::string>("given[1]"), "Icon");
  EXPECT_EQ(Eval<int>("#given"), 1);
  EXPECT_TRUE(firstPiece);
  EXPECT_FALSE(lastPiece);  // The surplus is destroyed.
  // Cached pieces wait inactive under the pool's transform.
  EXPECT_EQ(firstPiece->GetTransform().Parent(), &pool.GetTransform());
  EXPECT_FALSE(firstPiece->ActiveSelf());

  // Reuse: the last one cached comes back, active, at the origin, with the template's style.
  prefab->SetFontSize(30);
  const Ref<GameObject> expected = cache.TextChache.back();
  group.AddText("z");
  ASSERT_EQ(group.Childrens().size(), 1);
  EXPECT_EQ(group.Childrens()[0], expected);
  EXPECT_TRUE(expected->ActiveSelf());
  EXPECT_EQ(expected->GetComponent<Text>()->FontSize(), 30);
  EXPECT_EQ(RectTransform::Of(*expected).SizeDelta(), Vector2(30, 24));

  // A cached object destroyed with the pool is passed over; an empty cache gives nothing.
  Destroy(Ref(pool));
  Step();
  EXPECT_FALSE(RichTextGroup::PopPool("RichTextItem"));
  EXPECT_FALSE(RichTextGroup::PopPool("Other"));
  group.Clear();  // Without a living pool transform, pieces are destroyed.
  Step();
  EXPECT_FALSE(expected);
  // The cache is shared by all groups, so it is emptied through the class and not through this
  // group.
  Run("RichTextGroup.ClearPool()");
  EXPECT_EQ(cache.TextItemCacheCount(), 0);
  EXPECT_FALSE(cache.HasPool());
}

TEST_F(RichTextGroupTest, AReusedLineBreakKeepsOneLayoutElement) {
  RichTextGroup& group = Group();
  GameObject& pool = NewObject("Pool");
  RichTextGroup::SetPool(Ref(pool.GetTransform()), nullptr);
  // The width is 100 - 0 - 0.001, then 100 - 40 - 0.001; for 120 the rest would be negative and is
  // held at 0.
  const struct {
    float lastRowWidth;
    float expected;
  } uses[] = {{0, 99.999f}, {40, 59.999f}, {120, 0}};
  Ref<GameObject> line;
  for (const auto& use : uses) {
    // Has to be set in each round, because Clear puts the last row width back to 0.
    flow->SetLastRowWidth(use.lastRowWidth);
    group.AddNewLine();
    if (line) {
      EXPECT_EQ(group.Childrens()[0], line);
    }
    line = group.Childrens()[0];
    // A reused break must have its element updated; adding another one each time would leave two
    // after the second round.
    EXPECT_EQ(line->GetComponents<LayoutElement>().size(), 1);
    EXPECT_FLOAT_EQ(line->GetComponent<LayoutElement>()->PreferredWidth(), use.expected);
    group.Clear();
  }
}

TEST_F(RichTextGroupTest, ScriptsAddTextObjectsAndLineBreaksAndMissingGlyphsWarn) {
  RichTextGroup& group = Group();
  SetGlobal("group", Ref(group));
  GameObject& icon = TopLeftRect(0, 0, 12, 12, nullptr, "Icon").GetGameObject();
  SetGlobal("icon", Ref(icon));
  // U+0378 is an unassigned code point, so the font has no glyph for it. The character stays in
  // the text and a warning names it.
  Run(R"(group:AddText("a\u{378}")
         group:AddNewLine()
         group:AddObject(icon))");
  EXPECT_THAT(Pieces(group), ElementsAre("a\u0378", "|", "Icon"));
  ASSERT_FALSE(warnings.empty());
  EXPECT_THAT(warnings.back(), HasSubstr("Can not get character info: \u0378, "));
  Run("group:Clear()");
  EXPECT_TRUE(group.Childrens().empty());
  // The bare object has no FlowLayoutGroup, and adding text then raises a script error.
  EXPECT_THAT(ErrorOf("Vell.GameObject.New('Bare'):AddComponent(RichTextGroup):AddText('a')"),
              HasSubstr("flow layout"));
}

TEST_F(RichTextGroupTest, TemplatesStoreTheTextTemplate) {
  // The prefab field refers to the Text on the child named Item, which is inactive so that the
  // template itself is not shown.
  GameObject& panel = ShowPanel(R"({"components": [{"type": "Canvas"}], "children": [
      {"name": "Flow", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]},
        {"type": "FlowLayoutGroup", "workingRowWidth": 100}, {"type": "RichTextGroup", "textPrefab": "@Item:Text"}],
       "children": [{"name": "Item", "active": false, "components": [{"type": "Text", "fontSize": 20}]}]}]})");
  auto& group = panel.GetTransform().Find("Flow")->GetGameObject().RequireComponent<RichTextGroup>();
  ASSERT_TRUE(group.TextPrefab());
  group.AddText("hi");
  ASSERT_EQ(group.Childrens().size(), 1);
  // A piece made from an inactive template has to be switched on, or the text would stay
  // invisible.
  EXPECT_TRUE(group.Childrens()[0]->ActiveInHierarchy());
  EXPECT_EQ(group.Childrens()[0]->GetComponent<Text>()->FontSize(), 20);
}

}  // namespace
}  // namespace Testing
