#include <cmath>

#include "core/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/window/Screen.h"
#include "support/Pixels.h"
#include "support/lua/ScriptTest.h"
#include "ui/game/Register.h"
#include "ui/game/texts/PooledText.h"
#include "ui/game/texts/TextSpacing.h"
#include "ui/game/texts/UITextSpacing.h"
#include "ui/game/texts/VirticalText.h"

namespace Testing {
namespace {

using namespace Halcyra;
using namespace Vell;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

/// Texts of 20 points on an overlay canvas of 200 x 200 pixels, in the middle of the screen.
class TextEffects : public ScriptTest {
 protected:
  TextEffects() {
    RegisterCore();
    RegisterUIGame();
    Screen::SetResolution(200, 200, false);
  }

  /// An object "T" with these components under a canvas.
  GameObject& Object(std::string_view components) {
    GameObject& root = Spawn(fmt::format(
        R"({{"components": [{{"type": "Canvas"}}], "children": [{{"name": "T", "components": [{}]}}]}})", components));
    Step();
    return root.GetTransform().Find("T")->GetGameObject();
  }
  /// A text "T" of 20 points in a rectangle of that size, with an effect.
  GameObject& TextWith(std::string_view text, std::string_view effect, std::string_view alignment = "UpperLeft",
                       std::string_view size = "[200, 80]") {
    return Object(fmt::format(R"({{"type": "RectTransform", "sizeDelta": {}}}, {{"type": "Text", "text": "{}",
      "fontSize": 20, "alignment": "{}", "verticalOverflow": "Overflow"}}, {})",
                              size, text, alignment, effect));
  }
  static std::span<const UI::Vertex> Mesh(const GameObject& object) {
    return object.RequireComponent<UI::Graphic>().BuiltMesh().Vertices();
  }
  /// The mesh as the text builds it with the effect of type T switched off.
  template <class T>
  std::vector<UI::Vertex> Without(GameObject& object) {
    object.RequireComponent<T>().SetEnabled(false);
    Step();
    std::vector<UI::Vertex> plain(Mesh(object).begin(), Mesh(object).end());
    object.RequireComponent<T>().SetEnabled(true);
    Step();
    return plain;
  }
  /// How far each glyph quad moved along x; all four of its corners move alike.
  template <class T>
  std::vector<float> Moves(GameObject& object) {
    const std::vector<UI::Vertex> plain = Without<T>(object);
    const std::span<const UI::Vertex> moved = Mesh(object);
    EXPECT_EQ(plain.size(), moved.size());
    std::vector<float> moves;
    for (size_t first = 0; first + 4 <= std::min(plain.size(), moved.size()); first += 4) {
      const float move = moved[first].position.x - plain[first].position.x;
      for (size_t corner = 1; corner < 4; ++corner) {
        EXPECT_NEAR(moved[first + corner].position.x - plain[first + corner].position.x, move, 1e-4);
        EXPECT_EQ(moved[first + corner].position.y, plain[first + corner].position.y);
      }
      moves.push_back(move);
    }
    return moves;
  }
  /// The middle of each glyph quad: of its first and third corners.
  static std::vector<Vector2> Centres(const GameObject& object) {
    std::vector<Vector2> centres;
    const std::span<const UI::Vertex> mesh = Mesh(object);
    for (size_t first = 0; first + 4 <= mesh.size(); first += 4) {
      const Vector3 middle = (mesh[first].position + mesh[first + 2].position) / 2;
      // To a thousandth, which takes out what the float arithmetic of the move leaves.
      centres.emplace_back(std::round(middle.x * 1000) / 1000, std::round(middle.y * 1000) / 1000);
    }
    return centres;
  }
  /// The smallest rectangle of screen pixels that are lit.
  static Rect LitArea() {
    const Bitmap screen = ScreenPixels();
    Vector2 min(1e9F, 1e9F);
    Vector2 max(-1e9F, -1e9F);
    for (int y = 0; y < screen.height; ++y) {
      for (int x = 0; x < screen.width; ++x) {
        const Color pixel = screen.At(x, y);
        if (pixel.r + pixel.g + pixel.b < 1.5F) continue;
        min = Vector2::Min(min, {static_cast<float>(x), static_cast<float>(y)});
        max = Vector2::Max(max, {static_cast<float>(x), static_cast<float>(y)});
      }
    }
    return Rect::MinMax(min, max);
  }
};

TEST_F(TextEffects, TextSpacingMovesEachGlyphByItsPlace) {
  EXPECT_THAT(Moves<TextSpacing>(TextWith("abc", R"({"type": "TextSpacing", "_textSpacing": 2})")),
              ElementsAre(0, 2, 4));
  EXPECT_THAT(Moves<TextSpacing>(TextWith("a", R"({"type": "TextSpacing", "_textSpacing": 2})")), ElementsAre(0));
}

TEST_F(TextEffects, LineSpacingTakesTheGapOfTheTextsLength) {
  const std::string effect = R"({"type": "UITextSpacing", "_textSpacing": 1,
    "set_spacing": [{"textNum": 4, "textSpacing": 3}, {"textNum": 6, "textSpacing": 5}]})";
  EXPECT_THAT(Moves<UITextSpacing>(TextWith("abcd", effect)), ElementsAre(0, 3, 6, 9));
  EXPECT_THAT(Moves<UITextSpacing>(TextWith("abcdef", effect)), ElementsAre(0, 5, 10, 15, 20, 25));
  EXPECT_THAT(Moves<UITextSpacing>(TextWith("abcde", effect)), ElementsAre(0, 1, 2, 3, 4));
  // Each line starts again; its line feed's quad counts with it.
  EXPECT_THAT(Moves<UITextSpacing>(TextWith("ab\\ncd", effect)), ElementsAre(0, 1, 2, 0, 1));
}

TEST_F(TextEffects, LineSpacingKeepsCentredAndRightAlignedLinesInPlace) {
  const std::string effect = R"({"type": "UITextSpacing", "_textSpacing": 4})";
  // Centred: the line spreads both ways about its middle.
  EXPECT_THAT(Moves<UITextSpacing>(TextWith("abc", effect, "MiddleCenter")), ElementsAre(-4, 0, 4));
  // Right: the last glyph keeps its place.
  EXPECT_THAT(Moves<UITextSpacing>(TextWith("abc", effect, "UpperRight")), ElementsAre(-8, -4, 0));
  EXPECT_THAT(Moves<UITextSpacing>(TextWith("ab\\ncd", effect, "LowerRight")), ElementsAre(-8, -4, 0, -4, 0));
}

TEST_F(TextEffects, LineSpacingWithoutATextLogsAndChangesNothing) {
  GameObject& object = Object(R"({"type": "Image"}, {"type": "UITextSpacing"})");
  EXPECT_EQ(Mesh(object).size(), 4U);
  EXPECT_THAT(TakeErrors(), ::testing::Contains(HasSubstr("Missing Text component")));
}

TEST_F(TextEffects, VerticalTextFillsColumnsOfAsManyRowsAsFit) {
  // Three rows of 20 a column; columns 20 apart from the left; the first centre lies at (-40, 20).
  const auto place = [](int column, int row) {
    return Vector2(static_cast<float>(column) * 20 - 40, 20 - static_cast<float>(row) * 20);
  };
  struct Case {
    const char* text;
    std::vector<std::pair<int, Vector2>> glyphs;  // glyph index, centre
  };
  const Case cases[] = {
      {"abcde", {{0, place(0, 0)}, {1, place(0, 1)}, {2, place(0, 2)}, {3, place(1, 0)}, {4, place(1, 1)}}},
      // A line feed right after a full column adds no empty one.
      {"abc\\nd", {{2, place(0, 2)}, {4, place(1, 0)}}},
      {"ab\\n\\nc", {{1, place(0, 1)}, {4, place(2, 0)}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    GameObject& object = TextWith(test.text, R"({"type": "VirticalText"})", "UpperLeft", "[100, 60]");
    const std::vector<Vector2> centres = Centres(object);
    for (const auto& [glyph, centre] : test.glyphs) {
      ASSERT_LT(static_cast<size_t>(glyph), centres.size());
      EXPECT_NEAR(centres[static_cast<size_t>(glyph)].x, centre.x, 1e-4) << glyph;
      EXPECT_NEAR(centres[static_cast<size_t>(glyph)].y, centre.y, 1e-4) << glyph;
    }
    Destroy(object.GetTransform().Root().GetGameObject());
    Step();
  }

  GameObject& rightToLeft =
      TextWith("ab", R"({"type": "VirticalText", "orientation": "righTotLeft"})", "UpperLeft", "[20, 20]");
  // One row a column: the second glyph starts the next column to the left.
  EXPECT_THAT(Centres(rightToLeft), ElementsAre(Vector2(0, 0), Vector2(-20, 0)));
}

TEST_F(TextEffects, VerticalDigitRunsShareOneRow) {
  GameObject& object =
      TextWith("a2024b", R"({"type": "VirticalText", "isNumNeedInLine": true})", "UpperLeft", "[100, 200]");
  const std::vector<Vector2> centres = Centres(object);
  ASSERT_EQ(centres.size(), 6U);
  // Rows start at y = 90 and are 20 apart; the four digits sit half a font size apart about the column at x = -40.
  EXPECT_THAT(centres, ElementsAre(Vector2(-40, 90), Vector2(-55, 70), Vector2(-45, 70), Vector2(-35, 70),
                                   Vector2(-25, 70), Vector2(-40, 50)));
  // Full-width digits count as digits; a point is lowered.
  GameObject& wide =
      TextWith("１.５", R"({"type": "VirticalText", "isNumNeedInLine": true})", "UpperLeft", "[100, 200]");
  const std::vector<Vector2> wideCentres = Centres(wide);
  ASSERT_EQ(wideCentres.size(), 3U);
  EXPECT_EQ(wideCentres[0].y, 90);
  EXPECT_EQ(wideCentres[1].y, 90 - 8);
  EXPECT_EQ(wideCentres[2].y, 90);
}

TEST_F(TextEffects, VerticalTextDrawsTheSecondGlyphBelowTheFirst) {
  GameObject& object = TextWith("中文", R"({"type": "VirticalText"})", "UpperLeft", "[100, 100]");
  object.RequireComponent<VirticalText>().SetEnabled(false);
  Step();
  const Rect across = LitArea();
  object.RequireComponent<VirticalText>().SetEnabled(true);
  Step();
  const Rect down = LitArea();
  EXPECT_GT(across.width, 30);
  EXPECT_LT(across.height, 22);
  EXPECT_LT(down.width, 22);
  EXPECT_GT(down.height, 30);
  // Both glyphs drew: the column holds lit pixels at the height of each row.
  const Bitmap screen = ScreenPixels();
  const auto litRow = [&](int y) {
    for (int x = static_cast<int>(down.XMin()); x <= static_cast<int>(down.XMax()); ++x) {
      const Color pixel = screen.At(x, y);
      if (pixel.r + pixel.g + pixel.b > 1.5F) return true;
    }
    return false;
  };
  EXPECT_TRUE(litRow(static_cast<int>(down.YMax()) - 5));
  EXPECT_TRUE(litRow(static_cast<int>(down.YMin()) + 5));
}

TEST_F(TextEffects, VerticalTextWithoutRoomOrTextStaysFinite) {
  struct Case {
    const char* size;
    const char* effect;
  };
  const Case cases[] = {
      {"[100, 5]", R"({"type": "VirticalText"})"},                  // lower than one row
      {"[100, 60]", R"({"type": "VirticalText", "spacing": 0})"},   // no row pitch
      {"[100, 60]", R"({"type": "VirticalText", "spacing": -1})"},  // a negative one
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.effect);
    GameObject& object = TextWith("abc", test.effect, "UpperLeft", test.size);
    const std::vector<Vector2> centres = Centres(object);
    ASSERT_EQ(centres.size(), 3U);
    for (const Vector2 centre : centres) EXPECT_TRUE(std::isfinite(centre.x) && std::isfinite(centre.y));
    // One character a column.
    EXPECT_EQ(centres[1].x - centres[0].x, 20);
    Destroy(object.GetTransform().Root().GetGameObject());
    Step();
  }
  GameObject& image = Object(R"({"type": "Image"}, {"type": "VirticalText"})");
  EXPECT_EQ(Mesh(image)[0].position, Without<VirticalText>(image)[0].position);
}

TEST_F(TextEffects, PooledTextsLeaveOutCollapsedQuadsAndShareGenerators) {
  const auto pooled = [&](std::string_view text) -> GameObject& {
    return Object(fmt::format(R"({{"type": "RectTransform", "sizeDelta": [200, 40]}},
      {{"type": "PooledText", "text": "{}", "fontSize": 20}})",
                              text));
  };
  GameObject& blanks = pooled("   ");
  EXPECT_EQ(Mesh(blanks).size(), 0U);
  GameObject& letters = pooled("a b");
  EXPECT_EQ(Mesh(letters).size(), 8U);  // the blank between them is left out
  GameObject& plain = Object(R"({"type": "RectTransform", "sizeDelta": [200, 40]},
    {"type": "Text", "text": "a b", "fontSize": 20})");
  const std::span<const UI::Vertex> expected = Mesh(plain);
  ASSERT_EQ(expected.size(), 12U);
  for (size_t corner = 0; corner < 4; ++corner) {
    EXPECT_EQ(Mesh(letters)[corner].position, expected[corner].position);
    EXPECT_EQ(Mesh(letters)[4 + corner].position, expected[8 + corner].position);
  }

  // A disabled text gives its generator back, and the next one to need a generator takes it.
  auto& text = letters.RequireComponent<PooledText>();
  const TextGenerator* generator = &text.cachedTextGenerator();
  letters.SetActive(false);
  GameObject& next = pooled("c");
  EXPECT_TRUE(&next.RequireComponent<PooledText>().cachedTextGenerator() == generator ||
              &next.RequireComponent<PooledText>().cachedTextGeneratorForLayout() == generator);
  EXPECT_EQ(Mesh(next).size(), 4U);
  letters.SetActive(true);
  Step();
  EXPECT_EQ(Mesh(letters).size(), 8U);
}

}  // namespace
}  // namespace Testing
