/*
 * Drives controls with simulated clicks, drags, keys and text, then compares what they report and
 * what they draw. Listeners append to a local log or list, so a test fixes the number and order of
 * reports as well as their values. Keys and text go to the control last activated, so a click, a
 * drag or Activate comes before them.
 */
#include "engine/input/Clipboard.h"
#include "engine/input/SimulatedInput.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "support/UIFixture.h"

namespace Vell::UI {
namespace {

using namespace Testing;
using WidgetsTest = UIFixture;

TEST_F(WidgetsTest, AGroupKeepsOneToggleOn) {
  auto& group = AddTo<ToggleGroup>(*canvas);
  auto& first = NewControl<Toggle>({0, 0, 40, 40});
  auto& second = NewControl<Toggle>({50, 0, 40, 40});
  first.SetGraphic(NewImage({0, 0, 10, 10}, Color::Red, &first.GetTransform()));
  std::string log;
  first.OnValueChanged().Add([&](bool on) { log += on ? "A" : "a"; });
  second.OnValueChanged().Add([&](bool on) { log += on ? "B" : "b"; });
  first.SetGroup(group);
  second.SetGroup(group);
  EXPECT_EQ(PixelsOf(Color::Red), 0);
  Click(first);
  Advance(0.2f);
  EXPECT_EQ(PixelsOf(Color::Red), 100);
  Click(second);
  Click(second);
  group.SetAllTogglesOff();
  // Clicking the second toggle first turns the other off, then reports itself: "aB". A further
  // click cannot turn it off, as the group keeps one on, but reports B again. SetAllTogglesOff
  // overrides that rule and gives the last b.
  EXPECT_EQ(log, "AaBBb");
}

TEST_F(WidgetsTest, ASliderFollowsThePointerAndKeysAndShowsItsShare) {
  auto& slider = NewControl<Slider>({0, 0, 100, 20});
  RectTransform& fill = NewImage({}, Color::Red, &slider.GetTransform()).GetRectTransform();
  slider.SetFillRect(fill);
  slider.SetMaxValue(10);
  slider.SetWholeNumbers(true);
  std::vector<float> values;
  slider.OnValueChanged().Add([&](float value) { values.push_back(value); });
  // The press at 21 of 100 gives 2.1, rounded to 2, and the drag beyond the end stops at 10.
  Drag({21, 10}, {190, 10}, 1);
  PressKey(KeyCode::LeftArrow);
  // Rounds to 9, which the arrow key has already set, so nothing is reported.
  slider.SetValue(9.2f);
  EXPECT_EQ(values, (std::vector<float>{2, 10, 9}));
  slider.SetDirection(Track::Direction::RightToLeft);
  EXPECT_EQ(PixelsOf(Color::Red), 90 * 20);
  EXPECT_THAT(PixelAt(99, 5), IsColor(Color::Red));
}

TEST_F(WidgetsTest, DraggingScrollsInsteadOfClickingThenCoastsAndSpringsBack) {
  ScrollView& view = NewScrollView({0, 0, 100, 100}, {100, 300});
  view.SetHorizontal(false);
  int clicks = 0;
  NewControl<Button>({0, 200, 100, 100}, view.Content().Get()).OnClick().Add([&] { ++clicks; });
  Click({50, 50});
  // Starts on the button yet ends as a scroll, so the click count stays at 1; the 10 units
  // sideways have no effect.
  Drag({50, 10}, {60, 90}, 4);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(view.Content()->AnchoredPosition().x, 0);
  EXPECT_GE(view.Content()->AnchoredPosition().y, 60);
  float furthest = 0;
  view.OnValueChanged().Add([&](Vector2 position) { furthest = std::min(furthest, position.y); });
  Advance(3);
  // The normalized position is 0 at the lower end, so a value below 0 means the content coasted
  // past it before settling at 300 - 100 = 200.
  EXPECT_LT(furthest, 0);
  EXPECT_NEAR(view.Content()->AnchoredPosition().y, 200, 0.01f);
  EXPECT_EQ(view.Velocity(), Vector2::Zero);
}

TEST_F(WidgetsTest, ProgramWheelAndBarMoveAScrollViewAndAllAreReported) {
  ScrollView& view = NewScrollView({0, 0, 100, 100}, {100, 400});
  view.SetMovementType(ScrollView::MovementType::Clamped);
  auto& bar = NewControl<Scrollbar>({100, 0, 20, 100});
  bar.SetDirection(Track::Direction::BottomToTop);
  bar.SetHandleRect(NewRect({}, &bar.GetTransform()));
  view.SetVerticalScrollbar(bar);
  Step();
  std::vector<float> reported;
  view.OnValueChanged().Add([&](Vector2 position) { reported.push_back(position.y); });

  // A position set from code is not clamped at once: (1 + 1) x 300 = 600. The next frames bring it
  // back to 300, which is reported as 0.
  view.SetVerticalNormalizedPosition(-1);
  EXPECT_FLOAT_EQ(view.Content()->AnchoredPosition().y, 600);
  Step(3);
  EXPECT_EQ(AreaOf(*bar.HandleRect()), Rect(100, 0, 20, 25));
  // The handle is 25 long, so centring it on 50 gives (50 - 12.5) / 75 = 0.5. The wheel then adds
  // 0.1, once the pointer is over the view.
  Click({110, 50});
  SimulatedInput::MoveMouse({50, 50});
  SimulatedInput::Scroll(1);
  PlayInput();
  EXPECT_THAT(reported, testing::Pointwise(testing::FloatNear(0.001f), {0.0f, 0.5f, 0.6f}));
}

TEST_F(WidgetsTest, ADropdownOpensOverEverythingAndClosesOnAChoiceOrAClickBeside) {
  auto& dropdown = NewControl<Dropdown>({0, 170, 100, 30});
  dropdown.SetCaptionText(NewText({0, 0, 100, 30}, "", &dropdown.GetTransform()));
  RectTransform& list = NewImage({0, -150, 100, 150}, Color::Blue, &dropdown.GetTransform()).GetRectTransform();
  // The anchored position is that of the pivot, so the pivot moves to the top edge first; the list
  // then hangs from the dropdown's lower edge.
  list.SetPivot({0.5f, 1});
  list.SetAnchoredPosition({50, 0});
  list.GetGameObject().SetActive(false);
  NewText({0, 0, 100, 30}, "", &NewControl<Toggle>({0, 0, 100, 30}, &list).GetTransform());
  dropdown.SetTemplate(list);
  dropdown.SetOptions({"一", "二", "三"});
  // Comes after the dropdown on the canvas, so in plain drawing order it would hide the open list.
  NewImage({0, 0, 200, 170}, Color::Red);
  std::vector<int> chosen;
  dropdown.OnValueChanged().Add([&](int index) { chosen.push_back(index); });

  Click(dropdown);
  // Three rows of 30 make the list 90 high, whatever the template's 150. It reaches from 170 down
  // to 80, so the click at 95 hits the third row.
  EXPECT_EQ(PixelsOf(Color::Red), 200 * 170 - 100 * 90);
  Click({50, 95});
  EXPECT_EQ(dropdown.CaptionText()->GetText(), "三");
  Click(dropdown);
  Click({150, 20});
  EXPECT_EQ(PixelsOf(Color::Red), 200 * 170);
  dropdown.SetValue(-4);
  // The click beside closed the list without a report, and -4 was clamped to 0.
  EXPECT_EQ(chosen, (std::vector{2, 0}));

  dropdown.GetRectTransform().SetAnchoredPosition({50, 15});
  dropdown.Show();
  EXPECT_THAT(PixelAt(90, 110), IsColor(Color::White, 20)) << "without room below, it opens upwards";
}

TEST_F(WidgetsTest, AnInputFieldEditsByCharactersAndReportsItsEnd) {
  InputField& field = NewInputField({0, 0, 200, 30});
  field.SetCharacterLimit(5);
  std::vector<std::string> ends;
  field.OnEndEdit().Add([&](std::string text) { ends.push_back(text); });
  TypeText("unheard");
  Click(field);
  // The second emoji is refused: at two units each, as in UTF-16, the text already holds 1 + 2 + 1
  // = 4, and 2 more would pass the limit of 5.
  TypeText("a\U0001F600道\U0001F600");
  EXPECT_EQ(field.GetText(), "a\U0001F600道");
  PressKey(KeyCode::LeftArrow);
  PressKey(KeyCode::Backspace);
  // An unfinished composition shows at the caret without being part of the text; the character
  // typed next takes its place.
  SimulatedInput::Compose("you");
  PlayInput();
  EXPECT_EQ(field.TextComponent()->GetText(), "ayou道");
  TypeText("友");
  PressKey(KeyCode::Return);
  // Activates the field again with the caret before the first character, so Delete removes the a.
  Click({1, 15});
  PressKey(KeyCode::Delete);
  EXPECT_EQ(field.GetText(), "友道");
  PressKey(KeyCode::Escape);
  // Escape brings back the text from before this edit, so the second report repeats the first.
  EXPECT_EQ(ends, (std::vector<std::string>{"a友道", "a友道"}));
}

TEST_F(WidgetsTest, AnInputFieldFiltersHidesAndScrolls) {
  InputField& field = NewInputField({0, 0, 60, 30});
  field.SetContentType(InputField::ContentType::DecimalNumber);
  field.Activate();
  EXPECT_GT(PixelsOf(Color::White), 15) << "the caret";
  // The letter is dropped, and so are the second point and the minus that does not stand at the
  // start.
  TypeText("-1a.2.-3456789");
  EXPECT_EQ(field.GetText(), "-1.23456789");
  EXPECT_EQ(field.TextComponent()->GetText(), "56789");

  field.SetContentType(InputField::ContentType::Password);
  EXPECT_THAT(field.TextComponent()->GetText(), testing::MatchesRegex("\\*+"));
  Clipboard::SetText("pasted");
  SimulatedInput::KeyDown(KeyCode::LeftControl);
  // Control stays held throughout. The copy must leave the clipboard as it is, or the paste would
  // bring back the selected number.
  for (const KeyCode key : {KeyCode::A, KeyCode::C, KeyCode::V}) PressKey(key);
  EXPECT_EQ(field.GetText(), "pasted") << "a password is never copied";
}

TEST_F(WidgetsTest, AFieldOfSeveralLinesShowsThoseAroundTheCaret) {
  InputField& field = NewInputField({0, 0, 100, 50});
  field.SetLineType(InputField::LineType::MultiLineNewline);
  field.Activate();
  TypeText("a\nb\nc");
  PressKey(KeyCode::Return);
  // Return adds a line here instead of ending the edit. Two lines fit in the 50 units: c and the
  // empty one that holds the caret.
  EXPECT_EQ(field.TextComponent()->GetText(), "c\n");
  for (int line = 0; line < 3; ++line) PressKey(KeyCode::UpArrow);
  EXPECT_EQ(field.TextComponent()->GetText(), "a\nb");
}

}  // namespace
}  // namespace Vell::UI
