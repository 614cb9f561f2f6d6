/*
 * Exercises drag and drop, text trimming, a dropdown, and several tween and timer components, from
 * C++ and from Lua. Objects are built in code or spawned from JSON under the fixture's canvas, and
 * components are handed to scripts as globals. Pointer handlers are called directly with hand-made
 * events, while animations move on only through Step and Advance, so the order of those calls
 * decides which moment an expectation sees. Interrupted animations get most of the attention: each
 * is cut part-way and then given more time than it needs.
 */
#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/widgets/Toggle.h"
#include "ui/framework/UIPanelTest.h"
#include "ui/game/Register.h"
#include "ui/game/interaction/DropdownEx.h"
#include "ui/game/interaction/TextInputLimitChar.h"
#include "ui/game/interaction/UIDrag.h"
#include "ui/game/tweens/FloatTween.h"
#include "ui/game/tweens/ShrinkButton.h"
#include "ui/game/tweens/UITweener.h"

namespace Testing {
namespace {

using namespace Halcyra;
using namespace Vell;
using namespace Vell::UI;

class InteractionTest : public UIPanelTest {
 protected:
  // GoogleTest builds a new fixture for each test, so this registration has run before the body of
  // every test here.
  InteractionTest() { RegisterUIGame(); }
};

TEST_F(InteractionTest, ADropHandsLuaTheDraggedElementsOwnTable) {
  auto& dragged = TopLeftRect(10, 10, 40, 40, nullptr, "Dragged").GetGameObject().AddComponent<UIDrag>();
  auto& target = TopLeftRect(120, 120, 40, 40, nullptr, "Target").GetGameObject().AddComponent<UIDrag>();
  SetGlobal("dragged", Ref(dragged));
  SetGlobal("target", Ref(target));
  Run(R"(
    data = {name = "sword"}
    calls = ""
    dragged:SetDragData(data)
    dragged:SetIsCanDrag(true)
    target:SetIsCanDrop(true)
    dragged:ListenBeginDragCallback(function() calls = calls .. "begin " end)
    dragged:ListenEndDragCallback(function() calls = calls .. "end " end)
    target:ListenDropCallback(function(value, object) received, from = value, object end))");
  const Vector3 start = dragged.GetTransform().Position();

  // The same event goes to both elements. Its pointerDrag is the only link from the target to the
  // dragged element, whose table the drop has to find.
  PointerEventData event;
  event.pointerDrag = &dragged.GetGameObject();
  event.position = {140, 60};
  dragged.OnBeginDrag(event);
  // The canvas exists only while the drag lasts: it lifts the element to DraggedSortingOrder and
  // is gone again after OnEndDrag.
  const Canvas* own = dragged.GetComponent<Canvas>();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->SortingOrder(), UIDrag::DraggedSortingOrder);
  dragged.OnDrag(event);
  EXPECT_NEAR(dragged.GetTransform().Position().x, 140, 0.01f);
  // The drop has to come before the end of the drag, while the element still lies under the
  // pointer.
  target.OnDrop(event);
  dragged.OnEndDrag(event);

  // rawequal compares identity, so a copy of the table with the same name field would fail.
  EXPECT_TRUE(Eval<bool>("rawequal(received, data)"));
  EXPECT_TRUE(Eval<bool>("from == dragged.GameObject"));
  EXPECT_EQ(Eval<std::string>("calls"), "begin end ");
  // Even an accepted drop leaves the element where it began; moving anything for good is up to the
  // drop callback.
  EXPECT_EQ(dragged.GetTransform().Position(), start);
  EXPECT_EQ(dragged.GetComponent<Canvas>(), nullptr);
}

TEST_F(InteractionTest, WithoutPermissionNothingMovesAndNothingIsCalled) {
  auto& dragged = TopLeftRect(10, 10, 40, 40).GetGameObject().AddComponent<UIDrag>();
  auto& target = TopLeftRect(120, 120, 40, 40).GetGameObject().AddComponent<UIDrag>();
  SetGlobal("dragged", Ref(dragged));
  SetGlobal("target", Ref(target));
  // Listeners are set, but neither SetIsCanDrag nor SetIsCanDrop is called, so this pins the
  // defaults: both refuse. The two listeners share one flag, and a call to either would set it.
  Run(R"(
    called = false
    dragged:ListenBeginDragCallback(function() called = true end)
    target:ListenDropCallback(function() called = true end))");
  const Vector3 start = dragged.GetTransform().Position();
  PointerEventData event;
  event.pointerDrag = &dragged.GetGameObject();
  event.position = {140, 60};
  dragged.OnBeginDrag(event);
  dragged.OnDrag(event);
  target.OnDrop(event);
  EXPECT_EQ(dragged.GetTransform().Position(), start);
  EXPECT_EQ(dragged.GetComponent<Canvas>(), nullptr);
  EXPECT_FALSE(Eval<bool>("called"));
}

TEST_F(InteractionTest, TheInputLimitWeighsCharactersAndKeepsPairsWhole) {
  struct Case {
    const char* text;
    const char* kept;
  };
  const Case cases[] = {
      {"abcdefghijk", "abcdefghi"},        // 9 × 0.65 = 5.85; a tenth gives 6.5.
      {"一二三四五六", "一二三四五六"},    // 6 × 1.
      {"一二三四五六七", "一二三四五六"},  //
      {"😀😀😀😀", "😀😀😀"},                     // A pair weighs 2.
      {"一二三四五😀", "一二三四五"},       // The pair would reach 7: dropped whole.
      {"", ""},
  };
  // The limit of 6 is inclusive: six characters of weight 1, or three pairs of weight 2, reach
  // exactly 6 and stay, while a fourth pair would make 8 and is cut.
  for (const Case& test : cases) {
    EXPECT_EQ(TextInputLimitChar::Trimmed(test.text, 6), test.kept) << test.text;
  }
}

TEST_F(InteractionTest, ADropdownAnnouncesOnlyChangesAndListenersReadTheOldStatus) {
  auto& dropdown = TopLeftRect(0, 0, 100, 30).GetGameObject().AddComponent<DropdownEx>();
  GameObject& open = NewObject("Open");
  GameObject& closed = NewObject("Closed");
  dropdown.activeGameObject = {&open};
  dropdown.inactiveGameObject = {&closed};
  SetGlobal("dropdown", Ref(dropdown));
  // Setting false repeats the initial status and the second true repeats the first, so only one of
  // the three assignments is announced. The listener gets the new value as its argument while the
  // property still reads the old one, hence "truefalse ".
  Run(R"(
    log = ""
    dropdown:AddListChangeListener(function(value) log = log .. tostring(value) .. tostring(dropdown.ListShowStatus) .. " " end)
    dropdown.ListShowStatus = false
    dropdown.ListShowStatus = true
    dropdown.ListShowStatus = true)");
  EXPECT_EQ(Eval<std::string>("log"), "truefalse ");
  EXPECT_TRUE(open.ActiveSelf());
  EXPECT_FALSE(closed.ActiveSelf());
}

TEST_F(InteractionTest, AnEntranceCutShortEndsWhereItWouldHaveEnded) {
  GameObject& root = Spawn(R"({"components": [{"type": "RectTransform"}, {"type": "UITweener", "itemList": [
      {"targetRect": "@Element", "moveType": "LeftToRight", "distance": 100, "moveTime": 1, "isAlpha": true}]}],
      "children": [{"name": "Element", "components": [{"type": "RectTransform", "anchoredPosition": [30, 0]}]}]})",
                           &canvas->GetTransform());
  RectTransform& target = *RectTransform::From(root.GetTransform().Find("Element"));
  Step(2);
  // With a resting x of 30 and a distance of 100 the entrance starts near 30 - 100 = -70, so a
  // negative x shows that it is still in its early part.
  EXPECT_LT(target.AnchoredPosition().x, 0);
  Step(20);
  // Switching the object off interrupts the entrance and switching it on starts another. Were the
  // interrupted x taken as the new resting place, the element would end short of 30.
  root.SetActive(false);
  root.SetActive(true);
  Step(70);
  // The second entrance starts from the first one's end, not from where it was cut.
  EXPECT_NEAR(target.AnchoredPosition().x, 30, 1e-3);
}

TEST_F(InteractionTest, TheSharedBobStopsWithTheLastInstanceAndRestartsOnce) {
  auto& first = TopLeftRect(0, 0, 10, 10).GetGameObject().AddComponent<FloatTween>();
  auto& second = TopLeftRect(0, 0, 10, 10).GetGameObject().AddComponent<FloatTween>();
  EXPECT_EQ(FloatTween::BehaviourCount(), 2);
  // Taken with both instances enabled, so the count already includes the shared tween.
  const int running = Tweens::ActiveCount();
  Step(10);
  EXPECT_GT(first.GetTransform().LocalPosition().y, second.GetTransform().LocalPosition().y - 1e-3f);
  first.SetEnabled(false);
  second.SetEnabled(false);
  Step();
  // One less, not two: both instances are driven by a single tween, which ends when the last of
  // them is disabled.
  EXPECT_EQ(Tweens::ActiveCount(), running - 1);
  first.SetEnabled(true);
  second.SetEnabled(true);
  Step();
  // Back to the same count, so the second enable found the tween running and added none.
  EXPECT_EQ(Tweens::ActiveCount(), running);
  // Speeds other than 1 still move: the duration is 1 / |speed| seconds.
  Run("FloatTween.SetSpeed(-4)");
  EXPECT_EQ(FloatTween::Speed(), -4);
  // With both instances off the shared tween ends, and enabling one starts it afresh at speed -4,
  // with a duration of 1 / 4 = 0.25 s. The sign must not make that duration negative.
  first.SetEnabled(false);
  second.SetEnabled(false);
  first.SetEnabled(true);
  Step(3);
  EXPECT_NE(FloatTween::FloatValue(), -1);
  EXPECT_NE(first.GetTransform().LocalPosition().y, 0);
}

TEST_F(InteractionTest, AShrinkButtonFoldsAndUnfoldsWithItsToggleAndShowsTheRedPoint) {
  // Unfolded, an entry is 101 wide and its mover slides to -(101 / 2) = -50, which also divides the alpha.
  GameObject& root = Spawn(R"({"components": [{"type": "RectTransform"}, {"type": "Toggle"},
      {"type": "ShrinkButton", "normalWidth": 101, "spaceing": 4, "changeTime": 0.2, "redPoint": "@Dot",
       "transList": [{"gameObj": "@Entry", "move": "@Entry/Mover", "redPoint": "@Entry/Mark"},
                     {"gameObj": "@Bare"}]}],
      "children": [{"name": "Dot", "active": false},
        {"name": "Entry", "components": [{"type": "RectTransform", "sizeDelta": [0, 30]}, {"type": "CanvasGroup"}],
         "children": [{"name": "Mover", "components": [{"type": "RectTransform"}]}, {"name": "Mark"}]},
        {"name": "Bare", "components": [{"type": "RectTransform", "sizeDelta": [7, 7]}]}]})",
                           &canvas->GetTransform());
  const auto object = [&](const char* name) -> GameObject& { return root.GetTransform().Find(name)->GetGameObject(); };
  RectTransform& entry = RectTransform::Of(object("Entry"));
  RectTransform& mover = RectTransform::Of(object("Entry/Mover"));
  auto& toggle = root.RequireComponent<Toggle>();
  SetGlobal("shrink", Ref(root.RequireComponent<ShrinkButton>()));
  // The toggle starts off, and 0.3 s outlasts the changeTime of 0.2 s, so the entry is fully
  // folded here.
  Advance(0.3F);
  // Folded, the width is minus the spaceing, -4 rather than 0, and the height is untouched.
  EXPECT_EQ(entry.SizeDelta(), Vector2(-4, 30));
  EXPECT_FALSE(object("Entry/Mover").ActiveSelf());
  EXPECT_FALSE(object("Dot").ActiveSelf());

  toggle.SetIsOn(true);
  // No frame has passed since the toggle changed: the mover and the red point switch on at once,
  // and only the sizes and positions are animated.
  EXPECT_TRUE(object("Entry/Mover").ActiveSelf());
  EXPECT_TRUE(object("Dot").ActiveSelf());
  Advance(0.1F);
  EXPECT_GT(entry.SizeDelta().x, 0);
  EXPECT_LT(entry.SizeDelta().x, 101);
  Advance(0.2F);
  EXPECT_EQ(entry.SizeDelta(), Vector2(101, 30));
  EXPECT_EQ(mover.AnchoredPosition().x, -50);
  // The size tween sets the alpha from the mover's place, which its own tween moves later in the frame.
  EXPECT_GT(object("Entry").RequireComponent<CanvasGroup>().Alpha(), 0.95F);
  EXPECT_EQ(RectTransform::Of(object("Bare")).SizeDelta(), Vector2(7, 7));  // an entry without a mover is skipped

  // Folding half-way and cleared from Lua: everything stays where it was cut.
  object("Entry/Mark").SetActive(false);
  // Entry holds the only mark, since Bare has none, so hiding it leaves no red point to report.
  EXPECT_FALSE(Eval<bool>("shrink:GetRedPoint()"));
  toggle.SetIsOn(false);
  Advance(0.1F);
  Run("shrink:ClearTween()");
  // After 0.1 s of a 0.2 s fold the mover is between its unfolded place, -50, and its folded one,
  // 0. The next 0.3 s would have finished the fold had its tween survived.
  const float cut = mover.AnchoredPosition().x;
  EXPECT_GT(cut, -50);
  EXPECT_LT(cut, 0);
  Advance(0.3F);
  EXPECT_EQ(mover.AnchoredPosition().x, cut);
  // The mover is hidden at the end of a fold, which a cleared tween never reaches.
  EXPECT_TRUE(object("Entry/Mover").ActiveSelf());
  // Switched on, the red point follows the entries' marks: none is left.
  toggle.SetIsOn(true);
  EXPECT_FALSE(object("Dot").ActiveSelf());
}

TEST_F(InteractionTest, ADelayedDeactivationRestartsItsCountdownOnEveryEnable) {
  GameObject& popup = Spawn(R"({"name": "Popup", "components": [{"type": "RectTransform"},
      {"type": "DelaySetDisactive", "delayTime": 0.5}]})",
                            &canvas->GetTransform());
  Step();
  Advance(0.3F);
  EXPECT_TRUE(popup.ActiveSelf());
  popup.SetActive(false);
  popup.SetActive(true);
  // 0.6 s have passed since the first enable, more than the delay of 0.5 s, but only 0.3 s since
  // the second. The popup would be gone if the countdown had carried on.
  Advance(0.3F);
  EXPECT_TRUE(popup.ActiveSelf());
  Advance(0.3F);
  EXPECT_FALSE(popup.ActiveSelf());
}

}  // namespace
}  // namespace Testing
