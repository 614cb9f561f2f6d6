/*
 * Drives the immediate-mode GUI with simulated input and checks variables, rectangles and pixels.
 * A test hands its drawing code to Show, queues input, and lets Play run frames until that input
 * is used up. Controls return their new state, so the drawing code stores it in locals of the
 * test, which are then compared. The GUI counts y downwards from the top while input and screen
 * pixels count it upwards, and At and Pixel convert between them.
 */
#include <cfloat>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Texture2D.h"
#include "engine/gui/GuiLayout.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Gestures.h"
#include "engine/input/SimulatedInput.h"
#include "engine/object/Behaviour.h"
#include "engine/window/Screen.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

using namespace Vell;
using testing::ElementsAre;
using Testing::IsColor;

namespace {

struct Host final : Behaviour {
  void OnGUI() override { draw(); }

  Action draw;
};

class GuiTest : public Testing::EngineTest {
 protected:
  static constexpr int height = 400;

  GuiTest() { Screen::SetResolution(640, height, false); }

  // The host stays alive and calls this in later frames too, so whatever it captures by reference
  // must last until the test's final Step.
  void Show(Action draw) {
    NewWith<Host>().draw = std::move(draw);
    Step(2);
  }
  void Play() {
    while (Input::HasPendingEvents()) Step();
    // One more frame, so that the screen and the stored values reflect the last event as well.
    Step();
  }
  void Click(Vector2 position) {
    SimulatedInput::Click(position);
    Play();
  }

  /// From the GUI's coordinates to those of input.
  static Vector2 At(float x, float y) { return {x, height - y}; }
  // Pixels are indices, so the top row 0 becomes 399, while At turns the edge 0 into 400.
  static Color Pixel(int x, int y) { return Testing::ScreenPixel(x, height - 1 - y); }
};

}  // namespace

TEST_F(GuiTest, AButtonFiresOnceForAClickATapOrAPressByLabel) {
  int clicks = 0;
  int taps = 0;
  Gestures::Tap().Add([&](const Gesture&) { ++taps; });
  Show([&] { clicks += Gui::Button({10, 10, 100, 30}, "<b>登录</b>"); });
  // The label is found without its markup.
  Click(Gui::Locate("登录").value());
  SimulatedInput::Tap(At(20, 20));
  // Pressed on the button but released outside it, so this must not count. The two clicks come
  // from the mouse and the touch before it.
  SimulatedInput::Drag(At(20, 20), At(300, 20));
  Play();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(taps, 0) << "the scene gets no tap through a button";
  EXPECT_FALSE(Gui::Press("退出"));
  EXPECT_TRUE(Gui::Press("登录"));
  // The press takes effect in a following frame and must count once, however many frames run.
  Step(3);
  EXPECT_EQ(clicks, 3);
}

TEST_F(GuiTest, RowsShareTheirRoomAndLongTextWraps) {
  std::array<Rect, 4> rects;
  const GuiStyle plain;
  Show([&] {
    GuiLayout::Area({0, 0, 300, 200}, [&] {
      GuiLayout::Horizontal([&] {
        rects[0] = GuiLayout::Reserve({}, {.width = 100, .height = 20}, plain);
        GuiLayout::Space(10);
        GuiLayout::FlexibleSpace();
        rects[1] = GuiLayout::Reserve({}, {.width = 50, .height = 30}, plain);
      });
      rects[2] = GuiLayout::Reserve(std::string(60, 'W'), {}, {.wordWrap = true});
      rects[3] = GuiLayout::Reserve({}, {.stretchHeight = true}, plain);
    });
  });
  // The first row needs 100 + 10 + 50 of its 300, so the flexible space takes 140 and the second
  // rectangle starts at 250. The row is as high as its tallest part, 30, and that is where the
  // text begins.
  EXPECT_EQ(rects[0], Rect(0, 0, 100, 20));
  EXPECT_EQ(rects[1], Rect(250, 0, 50, 30));
  EXPECT_EQ(rects[2].Position(), Vector2(0, 30));
  // Higher than one line, which shows that the 60 letters were wrapped to the 300 available.
  EXPECT_GT(rects[2].height, 28);
  // Stretches over what the rows above leave of the 200.
  EXPECT_EQ(rects[3], Rect::MinMax(0, rects[2].YMax(), 300, 200));
}

TEST_F(GuiTest, AClippedLabelShowsOnlyWithinItsRectangleAndAnOverflowingOneAllOfIt) {
  GuiStyle overflowing = GuiSkin::Current().label;
  overflowing.fontSize = 40;
  overflowing.padding = {};
  overflowing.normal.textColor = Color::Red;
  overflowing.clipping = TextClipping::Overflow;
  GuiStyle clipped = overflowing;
  clipped.clipping = TextClipping::Clip;
  Show([&] {
    // Four pixels are far too few for a 40-pixel character, so nearly all of it lies below the
    // rectangle. The labels stand 300 apart so that the counts cannot mix.
    Gui::Label({0, 0, 100, 4}, "国", clipped);
    Gui::Label({300, 0, 100, 4}, "国", overflowing);
  });
  const Vell::Bitmap screen = Testing::ScreenPixels();
  int clippedBelow = 0;
  int overflowBelow = 0;
  for (int y = 5; y < 60; ++y) {
    for (int x = 0; x < 100; ++x) {
      clippedBelow += Pixel(x, y).r > 0.5F;
      overflowBelow += Pixel(300 + x, y).r > 0.5F;
    }
  }
  EXPECT_EQ(clippedBelow, 0);
  EXPECT_GT(overflowBelow, 100);
}

TEST_F(GuiTest, StylesScaleTintAndRichTextReachThePixels) {
  const GuiStyle style{.normal = {.background = Testing::SolidTexture(Color::White)}, .hover = GuiLook{Color::Cyan}};
  Show([&] {
    Gui::Label({300, 0, 100, 100}, "<size=60><color=FF0000FF>国</color></size>");
    Gui::SetScale({2, 3});
    // The tint multiplies the white background; set back to white, it leaves the hover colour as
    // it is.
    Gui::SetTint(Color::Green);
    Gui::Button({10, 10, 20, 20}, {}, style);
    Gui::SetTint(Color::White);
    Gui::Button({50, 10, 20, 20}, {}, style);
  });
  SimulatedInput::MoveMouse(At(110, 80));
  Play();
  // Scaled by 2 and 3, the 20 by 20 button covers 40 by 60 pixels from (20, 30).
  EXPECT_EQ(Testing::CountPixels(Testing::ScreenPixels(), IsColor(Color::Green)), 40 * 60);
  EXPECT_THAT(Pixel(20, 30), IsColor(Color::Green));
  // The mouse is at (55, 26.7) in scaled units, inside the second button only, so hovering has to
  // take the scale into account.
  EXPECT_THAT(Pixel(110, 80), IsColor(Color::Cyan));
  EXPECT_GT(Testing::CountPixels(Testing::ScreenPixels(), IsColor(Color::Red)), 300);
}

TEST_F(GuiTest, AWindowCoversLaterControlsGrowsAndIsDragged) {
  Rect window(100, 100, 10, 10);
  int clicksBeneath = 0;
  Show([&] {
    // The returned rectangle must be stored and passed in again, since growth and dragging are
    // reported through it.
    window = GuiLayout::Window(1, window, "调试", [&] {
      Gui::DragWindow({0, 0, FLT_MAX, 25});
      GuiLayout::Label({}, {.width = 120, .height = 40}, {.normal = {Color::Red}});
    });
    // Covers the whole screen and is called after the window, yet the window must take the clicks
    // that fall on it.
    clicksBeneath += Gui::Button({0, 0, 640, 400}, {});
  });
  EXPECT_EQ(window, Rect(100, 100, 136, 78));
  EXPECT_THAT(Pixel(150, 150), IsColor(Color::Red));
  Click(At(150, 150));
  // Starts 10 below the window's top, inside the 25-high strip that drags, and moves by (200, 50),
  // from (100, 100) to (300, 150).
  SimulatedInput::Drag(At(110, 110), At(310, 160), 2);
  Play();
  EXPECT_EQ(window.Position(), Vector2(300, 150));
  EXPECT_EQ(clicksBeneath, 0);
  // The same point as before, but the window has moved away, so the button beneath now gets the
  // click.
  Click(At(150, 150));
  EXPECT_EQ(clicksBeneath, 1);
}

TEST_F(GuiTest, AScrollViewClampsClipsAndFollowsWheelAndBar) {
  Vector2 offset(0, FLT_MAX);
  Show([&] {
    GuiLayout::Area({0, 0, 200, 100}, [&] {
      GuiLayout::ScrollView(offset, [] {
        for (int row = 0; row < 20; ++row)
          GuiLayout::Label(std::to_string(row), {.height = 30}, {.normal = {Color::Blue}});
      });
    });
  });
  // Twenty rows of 30 make 600, and the view shows 100, so the furthest offset is 500. A huge
  // start value therefore means the end of the list.
  EXPECT_EQ(offset, Vector2(0, 500));
  EXPECT_TRUE(Gui::Locate("19"));
  EXPECT_FALSE(Gui::Locate("3"));
  SimulatedInput::MoveMouse(At(50, 50));
  SimulatedInput::Scroll(2);
  Play();
  EXPECT_LT(offset.y, 450);
  // Grabs the bar at the right edge and pulls it past the top, where the offset must stop at 0.
  SimulatedInput::Drag(At(195, 75), At(195, 0));
  Play();
  EXPECT_EQ(offset.y, 0);
  // The last row inside the area and the first one outside: the content goes on to 600, so only
  // clipping ends it here.
  EXPECT_THAT(Pixel(100, 99), IsColor(Color::Blue));
  EXPECT_THAT(Pixel(100, 100), IsColor(Color::Black));
}

TEST_F(GuiTest, AFieldTakesTypingOnlyWhileFocusedAndLeavesReturnToItsOwner) {
  std::string text = "ab";
  int returns = 0;
  Show([&] {
    text = Gui::TextField({10, 10, 200, 26}, text);
    // Read after the field has run, so it sees only what the field left unused; there may be no
    // event at all.
    const InputEvent* event = Gui::CurrentEvent();
    returns += event && event->kind == InputEvent::Kind::KeyDown && event->key == KeyCode::Return;
  });
  SimulatedInput::TypeText("lost");
  // To the right of the text, which focuses the field with the caret at the end.
  Click(At(190, 20));
  SimulatedInput::TypeText("你好");
  // Left goes between the two new characters and Backspace removes the first of them as a whole,
  // though it takes several bytes in UTF-8.
  for (const KeyCode key : {KeyCode::LeftArrow, KeyCode::Backspace, KeyCode::Return}) SimulatedInput::PressKey(key);
  Play();
  EXPECT_EQ(text, "ab好");
  EXPECT_EQ(returns, 1);
  // Control stays down for the following keys: select all, cut, then paste twice, which doubles
  // the text. The click outside ends the focus, so the last typing is ignored.
  SimulatedInput::KeyDown(KeyCode::LeftControl);
  for (const KeyCode key : {KeyCode::A, KeyCode::X, KeyCode::V, KeyCode::V}) SimulatedInput::PressKey(key);
  Click(At(300, 300));
  SimulatedInput::TypeText("lost");
  Play();
  EXPECT_EQ(text, "ab好ab好");
}

TEST_F(GuiTest, ControlsMayChangeOrThrowInTheMiddleOfAPass) {
  bool open = false;
  Show([&] {
    open = GuiLayout::Toggle(open, "More");
    // Appears in the same pass in which the toggle changes, when the layout has not yet reckoned
    // with it.
    if (open) GuiLayout::Vertical([] { GuiLayout::Label("Detail"); });
    if (GuiLayout::Button("Fail")) GuiLayout::Area({0, 0, 1, 1}, [] { throw std::runtime_error("failed"); });
  });
  Gui::Press("More");
  Gui::Press("Fail");
  Step(2);
  // All three labels are back, so the throw inside a nested area left no group open for later
  // frames. It was logged once.
  EXPECT_THAT(Gui::Labels(), ElementsAre("More", "Detail", "Fail"));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("failed")));
  // Layout calls are refused outside a GUI pass.
  EXPECT_THROW(GuiLayout::Label("outside"), std::runtime_error);
}

TEST_F(GuiTest, AWindowOfEveryControlWorksTogether) {
  const std::vector<std::string> tabs{"日志", "设置", "Lua控制台"};
  int tab = 0;
  float speed = 0;
  std::string name = "hero 少侠";
  Vector2 offset;
  const auto contents = [&] {
    tab = GuiLayout::Toolbar(tab, tabs, {.height = 32});
    GuiLayout::Horizontal([&] {
      GuiLayout::Label("账号:", {.width = 50});
      name = GuiLayout::TextField(name);
      GuiLayout::Button("发送命令", {.width = 100});
    });
    GuiLayout::Horizontal([] {
      GuiLayout::Toggle(true, "Lock Scroll", {.width = 110});
      GuiLayout::Toggle(false, "开启检查");
    });
    GuiLayout::Slider(0.3F, 0, 1);
    GuiLayout::TextArea("print(1)\nprint(2)");
    GuiLayout::ScrollView(
        offset,
        [] {
          for (int row = 0; row < 12; ++row)
            GuiLayout::Label(
                "<color=yellow>[Warning]</color> 场景中存在非法组件, and a <b>long</b> line that has to wrap because "
                "the window is not wide enough for it");
        },
        {}, GuiSkin::Current().box);
  };
  Show([&] {
    speed = Gui::Slider({10, 2, 112, 100}, speed, 5, 20);
    GuiLayout::Window(7, {40, 20, 560, 360}, "调试窗口", contents);
  });
  // The middle of the slider, 10 + 112 / 2 = 66, gives 5 + 15 / 2 = 12.5. At y 8 the click is
  // above the window, which starts at 20 and would cover the slider's lower part.
  Click(At(66, 8));
  Click(Gui::Locate("设置").value());
  // A text field is addressed by the text it holds, and pressing it gives it the keyboard focus.
  Gui::Press(name);
  Step();
  EXPECT_FLOAT_EQ(speed, 12.5F);
  EXPECT_EQ(tab, 1);
  EXPECT_NE(Gui::KeyboardFocus(), 0U);
  EXPECT_GT(Testing::CountPixels(Testing::ScreenPixels(), IsColor(Color::Yellow, 60)), 50);
  Testing::SavePicture(Testing::ScreenPixels(), "gui");
}
