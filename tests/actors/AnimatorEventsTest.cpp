/*
 * Follows events from the states of an animator to their listeners in C++ and in Lua, and checks
 * the clip lookup and the retiming of timeline entries. State and timeline behaviours raise events
 * by name, an AnimatorEventDispatcher on the same object passes them on, and the listeners added
 * by Note write them to a list in the order heard. Listeners have to be in place before the first
 * step, because that step enters "idle" and raises its enter actions. The clips last one second,
 * so seconds stepped equal normalized time.
 */
#include <fmt/format.h>

#include "actors/Register.h"
#include "actors/animation/ActorTimelineEvent.h"
#include "actors/animation/AnimatorEventDispatcher.h"
#include "actors/animation/AnimatorExtensions.h"
#include "actors/animation/AnimatorStateBehaviours.h"
#include "core/Register.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrides.h"
#include "support/lua/ScriptTest.h"

namespace Halcyra {
namespace {

using namespace Vell;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// An animator whose first state, "idle", loops a clip of one second and goes to "run" when "status" is 1.
/// "idle" carries the behaviours given, and "run" raises "ran" on entry. The object has a dispatcher, or the
/// components given.
constexpr std::string_view withDispatcher = R"(, {"type": "AnimatorEventDispatcher"})";
// The components are pasted straight after the Animator entry, so a non-empty argument has to
// begin with a comma.
std::string Actor(std::string_view idleBehaviours, std::string_view components = withDispatcher) {
  return fmt::format(R"({{"components": [
    {{"type": "Animator", "controller": {{"type": "AnimatorGraph",
      "parameters": [["status", "Int"], ["attack", "Trigger"], ["pace", "Float"], ["calm", "Bool"]],
      "layers": [{{"states": [
        {{"name": "idle", "loop": true, "clip": {{"name": "Idle", "length": 1}}, "behaviours": [{}],
          "transitions": [{{"to": "run", "when": [["status", "Equals", 1]]}}]}},
        {{"name": "run", "loop": true, "clip": {{"name": "Run", "length": 1}},
          "behaviours": [{{"type": "AnimatorStateBehaviour", "enterActions": [{{"eventName": "ran"}}]}}],
          "transitions": [{{"to": "idle", "when": [["status", "Equals", 0]]}}]}}]}}]}}}}{}]}})",
                     idleBehaviours, components);
}

class AnimatorEventsTest : public Testing::ScriptTest {
 protected:
  AnimatorEventsTest() {
    RegisterCore();
    RegisterActors();
  }

  Animator& NewActor(std::string_view idleBehaviours, std::string_view components = withDispatcher) {
    return Spawn(Actor(idleBehaviours, components)).RequireComponent<Animator>();
  }

  /// Notes each event of those names as "name param".
  void Note(Animator& animator, std::initializer_list<const char*> names) {
    for (const char* name : names) {
      // The listener runs frames after this call has returned, so it keeps its own copy of the
      // name. It also holds the fixture, which must outlive the animator's events.
      AnimatorExtensions::ListenEvent(
          animator, name, [this, name = std::string(name)](const std::string& param, const AnimatorStateInfo&) {
            heard.push_back(param.empty() ? name : name + " " + param);
          });
    }
  }

  std::vector<std::string> heard;
};

TEST_F(AnimatorEventsTest, TimelineEntriesFireOncePerLoopAndCatchUpALoopTheyMissed) {
  Animator& animator = NewActor(R"({"type": "AnimatorTimelineBehaviour", "timelineEvents": [
      {"normalizedTime": 0.5, "action": {"eventName": "half"}},
      {"normalizedTime": 1.2, "action": {"eventName": "beyond"}},
      {"normalizedTime": -0.1, "action": {"eventName": "before"}},
      {"normalizedTime": 1, "action": {"eventName": "end"}},
      {"normalizedTime": 0.9, "action": {"eventName": "late"}}]})");
  // Firings follow the order of the entries, not of their times. At 1.6 "half" fires for loop 0,
  // which it missed at 0.4, and again for loop 1, then "before" fires for loop 1, while "end" and
  // "late" only make up for loop 0. The position within a loop stays below 1, so "end" always
  // comes one loop late, and "beyond" at 1.2 never comes.
  Note(animator, {"half", "beyond", "before", "end", "late"});

  // The state's time after each frame, and what each frame raises.
  const std::vector<std::pair<float, std::vector<std::string>>> frames = {
      {0.4F, {"before"}},
      {1.6F, {"half", "half", "before", "end", "late"}},  // Loop 0's missed firings, then loop 1's own.
      {1.85F, {}},
      {2.1F, {"before", "end", "late"}},
      {2.95F, {"half", "late"}},
  };
  // At 1.85 nothing is raised: loop 1 stands at 0.85, short of "late" at 0.9, and "half" and
  // "before" have already fired in it.
  float time = 0;
  for (const auto& [until, expected] : frames) {
    // The table holds absolute times, so the frame length is the difference: 1.2 seconds for the
    // step from 0.4 to 1.6.
    Step(1, until - time);
    time = until;
    EXPECT_NEAR(animator.CurrentState(0).normalizedTime, until, 1e-4F);
    // Empties the list as well, so that each row is compared with the events of its own frame.
    EXPECT_EQ(std::exchange(heard, {}), expected) << "at " << until;
  }
  const auto& entries = animator.GetBehaviours<AnimatorTimelineBehaviour>().at(0)->TimelineEvents();
  // Loops count from 0, so at 2.95 the entry stands in loop 2.
  EXPECT_EQ(entries[0].LoopCount(), 2);
  EXPECT_TRUE(entries[0].HasTriggered());
  EXPECT_FALSE(entries[1].HasTriggered());
}

TEST_F(AnimatorEventsTest, StateActionsReachListenersInOrderAndOneShotsHearOnce) {
  Animator& animator = NewActor(R"({"type": "AnimatorStateBehaviour",
      "enterActions": [{"eventName": "a", "eventParam": "1"}, {"eventName": "b"}],
      "exitActions": [{"eventName": "a", "eventParam": "2"}]})");
  Note(animator, {"a", "b", "ran"});
  auto& dispatcher = animator.RequireComponent<AnimatorEventDispatcher>();
  std::vector<std::string> second;
  // Listens on the dispatcher itself and keeps the handle, whose Dispose takes away this one
  // listener and leaves the others on "a".
  const auto handle = dispatcher.ListenEvent("a", [&](const std::string& param, const AnimatorStateInfo& state) {
    second.push_back(param + (state.IsName("idle") ? " idle" : " other"));
  });
  int onceCalls = 0;
  dispatcher.WaitEvent("a", [&](const std::string&, const AnimatorStateInfo&) { ++onceCalls; });
  // Without a callback the result is an object to poll, which keeps waiting until the event has
  // been raised once.
  const auto wait = dispatcher.WaitEvent("b");
  EXPECT_TRUE(wait->KeepWaiting());

  Step();
  EXPECT_THAT(heard, ElementsAre("a 1", "b"));
  EXPECT_THAT(second, ElementsAre("1 idle"));
  EXPECT_EQ(onceCalls, 1);
  EXPECT_FALSE(wait->KeepWaiting());

  // From here "a" must still reach the listener made by Note, but no longer this one.
  handle->Dispose();
  animator.SetInteger("status", 1);
  Step();
  // Leaving "idle" raises its exit action before "run" raises its enter action.
  EXPECT_THAT(heard, ElementsAre("a 1", "b", "a 2", "ran"));
  EXPECT_THAT(second, ElementsAre("1 idle"));
  EXPECT_EQ(onceCalls, 1);
  // The names are "a", "b" and "ran".
  EXPECT_EQ(dispatcher.Count(), 3);  // Names stay when their listeners have gone.
}

TEST_F(AnimatorEventsTest, WithoutADispatcherStatesRaiseNothingAndAMissingCompletionIsAnAssertion) {
  Animator& animator = NewActor(R"({"type": "AnimatorStateBehaviour", "enterActions": [{"eventName": "a"}]})", "");
  Step(3);
  EXPECT_EQ(animator.GetComponent<AnimatorEventDispatcher>(), nullptr);
  EXPECT_THAT(TakeErrors(), IsEmpty());

  // The missing callback is reported as an error, yet the call still leaves the object with the
  // dispatcher it lacked.
  AnimatorExtensions::WaitEvent(animator, "a", nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("completion")));
  auto* added = animator.GetComponent<AnimatorEventDispatcher>();
  ASSERT_NE(added, nullptr);
  // A dispatcher added on demand is flagged so that it is not saved with the object.
  EXPECT_TRUE(added->HasHideFlag(HideFlags::DontSave));
}

TEST_F(AnimatorEventsTest, ScriptsListenOnTheAnimatorAndWaitInCoroutines) {
  Animator& animator = NewActor(R"({"type": "AnimatorStateBehaviour", "enterActions": [{"eventName": "enter"}],
      "exitActions": [{"eventName": "exit", "eventParam": "bye"}]},
    {"type": "AnimatorTimelineBehaviour", "timelineEvents": [
      {"normalizedTime": 0.5, "action": {"eventName": "strike", "eventParam": "left"}}]})",
                                "");
  // The actor is spawned without a dispatcher, so listening from the script has to supply one.
  SetGlobal("animator", Ref(animator));
  Run(R"lua(
    heard = {}
    for _, name in ipairs({"enter", "strike", "exit"}) do
      animator:ListenEvent(name, function(param, state)
        heard[#heard + 1] = name .. "(" .. param .. ")" .. string.format("%.2f", state.NormalizedTime)
      end)
    end
    waited = nil
    Wait.Run(function()
      Wait.For(animator:WaitEvent("strike"))
      waited = "strike"
    end))lua");
  // After these frames "idle" stands at 1.0, having passed 0.5 in the second. The fifth frame
  // reaches 1.25 and leaves the state, before a second "strike" could fall due at 1.5.
  Step(4, 0.25F);
  animator.SetInteger("status", 1);
  Step(2, 0.25F);
  EXPECT_EQ(Eval<std::string>("table.concat(heard, ' ')"), "enter()0.00 strike(left)0.50 exit(bye)1.25");
  EXPECT_EQ(Eval<std::string>("waited"), "strike");
}

TEST_F(AnimatorEventsTest, AnOverrideSetGivesItsOwnClipForTheName) {
  Animator& animator = NewActor("");
  // The lookup goes by the name of the clip, "Run", and minds its case. "run" is the name of the
  // state and finds nothing.
  EXPECT_EQ(AnimatorExtensions::GetAnimationClip(animator, "Run")->Name(), "Run");
  EXPECT_FALSE(AnimatorExtensions::GetAnimationClip(animator, "run"));

  const Ref<AnimatorOverrides> overrides = AnimatorOverrides::New(animator.Controller());
  const Ref<AnimationClip> glide = Create<AnimationClip>();
  glide->SetName("Idle");  // Named like the graph's other clip, which must not be found in its place.
  overrides->SetClip("Run", glide);
  animator.SetController(overrides);
  // The replacement is found under the name of the clip it stands in for, whatever its own name
  // is.
  EXPECT_EQ(AnimatorExtensions::GetAnimationClip(animator, "Run"), glide);

  animator.SetController(nullptr);
  EXPECT_FALSE(AnimatorExtensions::GetAnimationClip(animator, "Run"));
}

TEST_F(AnimatorEventsTest, ActorTimelineEventRetimesItsOwnAnimatorOnlyAndRejectsTwoTimesForOneName) {
  constexpr std::string_view timeline = R"({"type": "AnimatorTimelineBehaviour", "timelineEvents": [
      {"normalizedTime": 0.5, "action": {"eventName": "hit"}}, {"normalizedTime": 0.5, "action": {"eventName": "other"}}]})";
  // Reads the times back from the animator's own behaviour, in the order of the entries.
  const auto times = [](Animator& animator) {
    std::vector<float> found;
    for (const auto& entry : animator.GetBehaviours<AnimatorTimelineBehaviour>().at(0)->TimelineEvents()) {
      found.push_back(entry.NormalizedTime());
    }
    return found;
  };
  // All three actors come from the same timeline text, so a change that leaked out of one of them
  // would show in this one.
  Animator& plain = NewActor(timeline);
  // The entry for "absent" matches no event and is passed over. The check below accepts a single
  // error, and that belongs to the clashing actor.
  Animator& retimed = NewActor(timeline, R"(, {"type": "ActorTimelineEvent", "eventTimes": [
      {"EventName": "hit", "NormalizedTime": 0.25}, {"EventName": "absent", "NormalizedTime": 0.75}]})");
  Animator& clashing = NewActor(timeline, R"(, {"type": "ActorTimelineEvent", "eventTimes": [
      {"EventName": "hit", "NormalizedTime": 0.25}, {"EventName": "hit", "NormalizedTime": 0.75}]})");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"hit\" has two times")));
  EXPECT_THAT(times(plain), ElementsAre(0.5F, 0.5F));
  EXPECT_THAT(times(retimed), ElementsAre(0.25F, 0.5F));
  // A clash rejects the new times for "hit" altogether: neither 0.25 nor 0.75 is used and the
  // authored 0.5 stays.
  EXPECT_THAT(times(clashing), ElementsAre(0.5F, 0.5F));
}

}  // namespace
}  // namespace Halcyra
