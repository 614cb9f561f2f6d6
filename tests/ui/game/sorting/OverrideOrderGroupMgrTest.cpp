/*
 * Builds groups of effects, models and nested canvases and checks the sorting orders that the
 * manager gives them. Members join a group as they are created, changes mark the group dirty, and
 * the manager's step in a later frame walks the hierarchy and hands out start orders; so the tests
 * change something, call Step and read the orders back. Numbering begins one above the group
 * canvas, and a member starts at the previous start plus the extra orders used plus one, up to the
 * end of the interval. The manager is one shared instance that holds the interval and the groups.
 */
#include "ui/game/sorting/OverrideOrderGroupMgr.h"

#include "core/names/ObjectNameMgr.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "support/Pixels.h"
#include "ui/game/SortingFixture.h"
#include "ui/game/effects/UIEffect.h"
#include "ui/game/models/UI3DModel.h"
#include "ui/game/sorting/UIOverrideOrder.h"

namespace Halcyra {
namespace {

using namespace Vell;
using ::testing::ElementsAre;
using UI::Canvas;

class OverrideOrderGroupMgrTest : public Testing::SortingFixture {
 protected:
  static OverrideOrderGroupMgr& Manager() { return OverrideOrderGroupMgr::Instance(); }

  /// An effect whose renderers are authored with these orders.
  UIEffect& NewEffect(std::string name, std::initializer_list<int> authored, Transform* parent = nullptr) {
    GameObject& node = NewNode(std::move(name), {90, 90, 20, 20}, parent);
    // The renderers come first, so that the effect finds them when it is added.
    for (const int order : authored) NewRenderer(node.GetTransform(), order);
    return node.AddComponent<UIEffect>();
  }
  static std::vector<int> OrdersOf(const Component& member) {
    std::vector<int> orders;
    for (const Renderer* renderer : member.GetComponentsInChildren<Renderer>(true))
      orders.push_back(renderer->SortingOrder());
    return orders;
  }
  UIOverrideOrder& NewNestedCanvas(std::string name, Transform* parent = nullptr) {
    GameObject& node = NewNode(std::move(name), {0, 0, 200, 200}, parent);
    // UIOverrideOrder sets the order of the canvas on its own object, so the canvas is added
    // before it.
    node.AddComponent<Canvas>();
    return node.AddComponent<UIOverrideOrder>();
  }
};

TEST_F(OverrideOrderGroupMgrTest, NumbersTheMembersOfAGroupInHierarchyOrder) {
  canvas->SetSortingOrder(100);
  UIOverrideOrder& nested = NewNestedCanvas("Nested");
  UIEffect& first = NewEffect("Spark", {0, 0, 5});
  UIEffect& second = NewEffect("Spark", {0, 0, 5});
  GameObject& modelNode = NewNode("Model", {50, 50, 100, 100});
  NewRenderer(modelNode.GetTransform(), 0);
  NewRenderer(modelNode.GetTransform(), 1);
  NewRenderer(modelNode.GetTransform(), 0, true);
  UI3DModel& model = modelNode.AddComponent<UI3DModel>();
  auto& clearDepth = NewNode("UIClearZDepth", {0, 0, 200, 200}).AddComponent<Canvas>();
  Step(2);

  EXPECT_TRUE(canvas->OverrideSorting());
  // Numbering starts one above the canvas order of 100. A nested canvas uses one extra order, so
  // the next member starts at 101 + 1 + 1 = 103.
  EXPECT_EQ(nested.GetComponent<Canvas>()->SortingOrder(), 101);
  // Authored orders only give the ranking: 0, 0 and 5 become 103, 103 and 104, without the gap.
  EXPECT_THAT(OrdersOf(first), ElementsAre(103, 103, 104));
  EXPECT_THAT(OrdersOf(second), ElementsAre(103, 103, 104)) << "same name below the same canvas";
  // The two effects of one name are counted once, so the model starts at 103 + 1 + 1 = 105.
  EXPECT_THAT(OrdersOf(model), ElementsAre(105, 106, 107)) << "particles after the meshes";
  EXPECT_TRUE(clearDepth.OverrideSorting());
  // With an interval of 60 the last order of the group is 100 + 60 - 1.
  EXPECT_EQ(clearDepth.SortingOrder(), 159);
  EXPECT_EQ(Manager().GroupCount(), 1);

  // A differently named effect takes orders of its own.
  // A renaming is seen when it goes through the name cache.
  first.GetGameObject().SetName("Smoke");
  Manager().SetGroupCanvasDirty(canvas.Get());
  Step();
  // Both effects still count as Spark: SetName went past ObjectNameMgr, so the walk met the old
  // name.
  EXPECT_THAT(OrdersOf(second), ElementsAre(103, 103, 104));
  ObjectNameMgr::Instance().SetObjectName(first.GetGameObject(), "Smoke");
  Manager().SetGroupCanvasDirty(canvas.Get());
  Step();
  EXPECT_THAT(OrdersOf(first), ElementsAre(103, 103, 104));
  // Smoke now takes 103 and 104 for itself, so Spark starts at 105 and the model moves up from 105
  // to 107.
  EXPECT_THAT(OrdersOf(second), ElementsAre(105, 105, 106));
  EXPECT_THAT(OrdersOf(model), ElementsAre(107, 108, 109));
}

TEST_F(OverrideOrderGroupMgrTest, OnlyMembersBelowAGroupCanvasAreNumbered) {
  // Below a scaler without a canvas: no group.
  GameObject& loose = NewObject("Loose");
  loose.AddComponent<UI::CanvasScaler>();
  UIEffect& outside = NewEffect("Outside", {0}, &loose.GetTransform());
  // The scaler above the effect has no canvas, so there is no group to join and null comes back.
  EXPECT_EQ(Manager().AddToGroup(&outside), nullptr);
  // On the group canvas's own object: in the group, but never numbered.
  auto& onCanvas = canvas->GetGameObject().AddComponent<UIOverrideOrder>();
  // Two members on one object: the first one met takes part, here the effect, which joins as it is created.
  UIEffect& shared = NewEffect("Shared", {3});
  auto& sharedCanvas = shared.GetGameObject().AddComponent<Canvas>();
  auto& sharedOrder = shared.GetGameObject().AddComponent<UIOverrideOrder>();
  Step(2);

  EXPECT_EQ(Manager().GroupCount(), 1);
  EXPECT_EQ(onCanvas.GroupCanvas(), canvas.Get());
  // Numbering the group canvas itself would shift the base from which its members are counted.
  EXPECT_EQ(canvas->SortingOrder(), 0);
  EXPECT_THAT(OrdersOf(outside), ElementsAre(0));
  // The authored 3 becomes 1, the first order above the canvas at 0, which shows that the effect
  // was the member numbered.
  EXPECT_THAT(OrdersOf(shared), ElementsAre(1));
  EXPECT_EQ(sharedOrder.GroupCanvas(), canvas.Get());
  // This UIOverrideOrder is in the group but is passed over in the walk, so its canvas does not
  // start to override sorting.
  EXPECT_FALSE(sharedCanvas.OverrideSorting());
}

TEST_F(OverrideOrderGroupMgrTest, ADirtyGroupIsNumberedOnceAFrameAndACleanOneNotAtAll) {
  UIEffect& first = NewEffect("Spark", {0});
  for (int index = 0; index < 9; ++index) NewEffect("Spark", {0});
  Step();
  // The count is a running total, so the cost of a walk is read as a difference.
  const int walked = Manager().VisitedNodeCount();
  EXPECT_GT(walked, 0);
  Step(3);
  EXPECT_EQ(Manager().VisitedNodeCount(), walked) << "nothing dirty, no walk";

  // Marking only notes that work is due and the step does it, so five marks must cost one walk.
  for (int mark = 0; mark < 5; ++mark) Manager().SetGroupCanvasDirty(canvas.Get());
  Step();
  const int once = Manager().VisitedNodeCount() - walked;
  EXPECT_GT(once, 0);

  canvas->SetSortingOrder(40);
  Step();
  // The new canvas order made the group dirty without a call to the manager. That is one more walk
  // of the same length, hence twice the difference.
  EXPECT_EQ(Manager().VisitedNodeCount() - walked, 2 * once);
  EXPECT_THAT(OrdersOf(first), ElementsAre(41));
}

TEST_F(OverrideOrderGroupMgrTest, OrdersStopAtTheTopOfTheInterval) {
  Manager().SetGroupCanvasOrderInterval(6);  // orders 1 to 5
  // Zero and negative intervals are refused, and the 6 set before them stays.
  Manager().SetGroupCanvasOrderInterval(0);
  Manager().SetGroupCanvasOrderInterval(-3);
  EXPECT_EQ(Manager().GroupCanvasOrderInterval(), 6);
  UIEffect& wide = NewEffect("Wide", {0, 1, 2});
  UIOverrideOrder& nearTop = NewNestedCanvas("NearTop");
  UIOverrideOrder& late = NewNestedCanvas("Late");
  UIEffect& lifted = NewEffect("Lifted", {0, 1});
  lifted.SetOrderOffset(2);
  Step(2);
  // Wide uses 1 to 3 and nearTop 4. Late would start at 4 + 1 + 1 = 6 and is held at the last
  // order, 0 + 6 - 1 = 5.
  EXPECT_THAT(OrdersOf(wide), ElementsAre(1, 2, 3));
  EXPECT_EQ(nearTop.GetComponent<Canvas>()->SortingOrder(), 4);
  EXPECT_EQ(late.GetComponent<Canvas>()->SortingOrder(), 5);
  // An effect is held one below the last order, here at 4 for both renderers. The offset of 2 is
  // added after that limit, so the result may lie past the interval.
  EXPECT_THAT(OrdersOf(lifted), ElementsAre(6, 6)) << "max - 1, then the offset";

  // A group at the top of the int range numbers up to its end and no further: nothing wraps round.
  Manager().SetGroupCanvasOrderInterval(INT32_MAX);
  canvas->SetSortingOrder(INT32_MAX - 3);
  Step(2);
  // The start is INT32_MAX - 2. The third renderer would reach INT32_MAX, but effects stop one
  // short of the last order, so it shares the order of the second.
  EXPECT_THAT(OrdersOf(wide), ElementsAre(INT32_MAX - 2, INT32_MAX - 1, INT32_MAX - 1));
  EXPECT_EQ(nearTop.GetComponent<Canvas>()->SortingOrder(), INT32_MAX);
  EXPECT_EQ(late.GetComponent<Canvas>()->SortingOrder(), INT32_MAX);
  EXPECT_THAT(OrdersOf(lifted), ElementsAre(INT32_MAX, INT32_MAX));
}

TEST_F(OverrideOrderGroupMgrTest, ADestroyedGroupCanvasCostsTheRestOfThatFramesStep) {
  GameObject& otherRoot = NewObject("Other");
  auto& otherCanvas = otherRoot.AddComponent<Canvas>();
  // The canvas together with a scaler makes this root a group canvas of its own.
  otherRoot.AddComponent<UI::CanvasScaler>();
  NewEffect("A", {0});
  UIEffect& other = NewEffect("B", {0}, &otherRoot.GetTransform());
  Step();
  ASSERT_EQ(Manager().GroupCount(), 2);

  // The first group's canvas goes; the second group, after it in map order, is dirty.
  DestroyImmediate(*canvas);
  otherCanvas.SetSortingOrder(10);
  // This step meets the dead canvas, drops its group and ends there, so the dirty second group is
  // not reached.
  Step();
  EXPECT_EQ(Manager().GroupCount(), 1);
  EXPECT_THAT(OrdersOf(other), ElementsAre(1)) << "waits a frame";
  Step();
  EXPECT_THAT(OrdersOf(other), ElementsAre(11));
}

TEST_F(OverrideOrderGroupMgrTest, StartsOnceAndStopsOnGameStop) {
  // Each run of the step drops at most one group whose canvas has gone, so a second listener would show.
  std::vector<Ref<Canvas>> canvases;
  for (int index = 0; index < 3; ++index) {
    GameObject& root = NewObject("Root");
    canvases.emplace_back(root.AddComponent<Canvas>());
    root.AddComponent<UI::CanvasScaler>();
    NewEffect("E", {0}, &root.GetTransform());
  }
  // The step is already running at this point, so another start must not add a second listener.
  Manager().OnGameStartup();
  Step();
  ASSERT_EQ(Manager().GroupCount(), 3);
  for (const Ref<Canvas>& gone : canvases) DestroyImmediate(*gone);
  Step();
  // One run drops one of the three dead groups and leaves 2; with two listeners only 1 would be
  // left.
  EXPECT_EQ(Manager().GroupCount(), 2);

  Manager().OnGameStop();
  EXPECT_EQ(Manager().GroupCount(), 0);
  UIEffect& late = NewEffect("Late", {7});
  Step(2);
  EXPECT_THAT(OrdersOf(late), ElementsAre(7)) << "the step no longer runs";
  Manager().OnGameStartup();
  Step();
  // The effect was created while the step was stopped and is numbered after the restart, without
  // being added again by hand.
  EXPECT_THAT(OrdersOf(late), ElementsAre(1));
}

TEST_F(OverrideOrderGroupMgrTest, SwappingSiblingsFlipsTheOverlapPixelNextFrame) {
  UIOverrideOrder& red = NewNestedCanvas("Red");
  NewImage({50, 50, 100, 100}, Color::Red, &red.GetTransform());
  UIOverrideOrder& green = NewNestedCanvas("Green");
  NewImage({50, 50, 100, 100}, Color::Green, &green.GetTransform());
  Step(2);
  EXPECT_THAT(PixelAt(100, 100), Testing::IsColor(Color::Green));

  // Both canvases cover the same rectangle, so the order decides the pixel. The new sibling order
  // takes effect only when the group is walked, which is why the script marks it dirty.
  green.GetTransform().SetAsFirstSibling();
  SetGlobal("canvas", canvas);
  Run("OverrideOrderGroupMgr.Instance:SetGroupCanvasDirty(canvas)");
  EXPECT_THAT(PixelAt(100, 100), Testing::IsColor(Color::Red));
  // After the swap green starts at 1 and red at 1 + 1 + 1 = 3.
  EXPECT_LT(green.GetComponent<Canvas>()->SortingOrder(), red.GetComponent<Canvas>()->SortingOrder());
}

TEST_F(OverrideOrderGroupMgrTest, ScriptsReachTheManagerAndTheMembers) {
  UIOverrideOrder& nested = NewNestedCanvas("Nested");
  SetGlobal("canvas", canvas);
  SetGlobal("nested", Ref(nested));
  // The start order 200 lies above the maximum of 150 and is cut down to it. The call still
  // returns 1, the one extra order that a nested canvas uses.
  Run(R"(
    local manager = OverrideOrderGroupMgr.Instance
    manager:SetGroupCanvasOrderInterval(30)
    assert(manager.GroupCanvasOrderInterval == 30)
    assert(nested:GetTarget() == nested.GameObject)
    assert(nested:SetOverrideOrder(200, 30, 150) == 1)
  )");
  EXPECT_EQ(nested.GetComponent<Canvas>()->SortingOrder(), 150);
}

TEST_F(OverrideOrderGroupMgrTest, TemplatesSetTheMembersFieldsAndScriptsReadThem) {
  GameObject& panel = Spawn(R"({"name": "Panel", "components": [{"type": "RectTransform"}], "children": [
      {"name": "Effect", "components": [{"type": "UIEffect", "orderOffset": 2, "isOffZTest": true,
        "IsIgnoreTimeScale": true}]},
      {"name": "Model", "components": [{"type": "UI3DModel", "isSupportClip": true}]},
      {"name": "Nested", "components": [{"type": "Canvas"}, {"type": "UIOverrideOrder", "isSupportClip": true}]},
      {"name": "Grey", "components": [{"type": "UIGrey"}, {"type": "UIClipModifier"}]}]})",
                            &canvas->GetTransform());
  SetGlobal("panel", Ref(panel));
  // Lets the members from the template join the canvas's group and be numbered before the script
  // looks at them.
  Step(2);
  // The template's values are read before orderOffset is overwritten. The effect has no renderers,
  // so its SetOverrideOrder uses no extra orders and returns 0. RevertLayer has to accept nil.
  Run(R"(
    local effect = panel.Transform:Find("Effect"):GetComponent(UIEffect)
    assert(effect.orderOffset == 2 and effect.isOffZTest and effect.IsIgnoreTimeScale)
    effect.orderOffset = 5
    assert(effect:SetOverrideOrder(10, 60, 70) == 0)
    local model = panel.Transform:Find("Model"):GetComponent(UI3DModel)
    assert(model.IsSupportClip and model.GroupCanvas ~= nil)
    model:SetIsGrey(true)
    assert(model.IsGrey)
    assert(panel.Transform:Find("Nested"):GetComponent(UIOverrideOrder).IsSupportClip)
    assert(not panel.Transform:Find("Grey"):GetComponent(UIGrey):GetIsGrey())
    UIEffect.RevertLayer(nil)
  )");
  // The script's 5 has replaced the template's 2 in the component itself.
  EXPECT_EQ(panel.GetTransform().Find("Effect")->GetComponent<UIEffect>()->OrderOffset(), 5);
}

}  // namespace
}  // namespace Halcyra
