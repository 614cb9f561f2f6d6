/*
 * Follows a prefab loader from activation to the callback given to Wait, first with a loader that
 * needs frames and a bundle, then with one that copies at once. Scripts register the callbacks and
 * keep the copies in globals, which the tests read back through Eval. The node starts inactive, so
 * that the callbacks are in place before loading begins.
 */
#include <string>

#include "ui/framework/UIPanelTest.h"
#include "ui/game/Register.h"
#include "ui/game/prefabs/UIPrefabLoader.h"

namespace Testing {
namespace {

using namespace Halcyra;
using namespace Vell;

class UIPrefabLoaderTest : public UIPanelTest {
 protected:
  UIPrefabLoaderTest() {
    RegisterUIGame();
    // The bundle lists only the badge, so the name asked for in the missing template test cannot
    // be found.
    InstallGame({{"ui/badge.prefab", R"({"name": "Badge", "children": [{"name": "Icon"}]})"}});
  }
};

TEST_F(UIPrefabLoaderTest, WaitReceivesTheCopyOfABundlesTemplate) {
  GameObject& node = NewObject("Slot", &canvas->GetTransform());
  node.SetActive(false);
  auto& loader = node.AddComponent<UIPrefabLoaderAsync>();
  loader.SetPrefab({"ui", "badge"});
  SetGlobal("loader", Ref(loader));
  // The loader keeps a single callback: the second Wait replaces the first, so first stays nil.
  Run(R"(
    loader:Wait(function(copy) first = copy end)
    loader:Wait(function(copy) got = copy end))");
  node.SetActive(true);
  ASSERT_TRUE(StepUntil([&] { return Eval<bool>("got ~= nil"); }));
  EXPECT_TRUE(Eval<bool>("first == nil"));
  EXPECT_EQ(Eval<std::string>("got.Transform.Parent.GameObject.Name"), "Slot");
  EXPECT_TRUE(Eval<bool>("got.Transform:Find('Icon') ~= nil"));
  // With the copy already there, Wait calls back before it returns, with the same object.
  Run("loader:Wait(function(copy) again = copy end)");
  EXPECT_TRUE(Eval<bool>("again == got"));
  node.SetActive(false);
  node.SetActive(true);
  // The loader works over several frames, so a second copy caused by the new activation gets time
  // to appear as a second child.
  Step(3);
  EXPECT_EQ(node.GetTransform().ChildCount(), 1);
}

TEST_F(UIPrefabLoaderTest, AMissingTemplateIsLoggedAndTheCallbackKeepsWaiting) {
  GameObject& node = NewObject("Slot", &canvas->GetTransform());
  node.SetActive(false);
  auto& loader = node.AddComponent<UIPrefabLoaderAsync>();
  loader.SetPrefab({"ui", "missing"});
  SetGlobal("loader", Ref(loader));
  Run("loader:Wait(function(copy) got = copy end)");
  node.SetActive(true);
  StepUntil([&] { return !TakeErrors().empty(); });
  // Runs on past the error, so that a late copy or callback would still be noticed.
  Step(3);
  EXPECT_TRUE(Eval<bool>("got == nil"));
  EXPECT_EQ(node.GetTransform().ChildCount(), 0);
}

TEST_F(UIPrefabLoaderTest, TheSyncLoaderCopiesAtOnceAndAgainOnlyWhenItsCopyIsGone) {
  Provide("badge", Template(R"({"name": "Badge", "children": [{"name": "Icon"}]})"));
  GameObject& node = Spawn(R"({"name": "Slot", "active": false, "components": [
      {"type": "UIPrefabLoaderSync", "prefab": "badge"}]})",
                           &canvas->GetTransform());
  SetGlobal("loader", Ref(node.RequireComponent<UIPrefabLoaderSync>()));
  Run(R"(
    loader:Wait(function(copy) first = copy end)
    loader:Wait(function(copy) got = copy end))");
  node.SetActive(true);
  // No frame needed: the copy and the callback come inside the activation.
  EXPECT_TRUE(Eval<bool>("first == nil"));
  EXPECT_EQ(Eval<std::string>("got.Transform.Parent.GameObject.Name"), "Slot");
  EXPECT_TRUE(Eval<bool>("got.Transform:Find('Icon') ~= nil"));
  node.SetActive(false);
  node.SetActive(true);
  EXPECT_EQ(node.GetTransform().ChildCount(), 1);

  // A copy destroyed from outside is made again at the next enable.
  Run("Vell.Object.DestroyImmediate(got)");
  node.SetActive(false);
  // The old copy is gone and the node is inactive, so this callback waits for the next activation
  // instead of running at once.
  Run("loader:Wait(function(copy) again = copy end)");
  EXPECT_TRUE(Eval<bool>("again == nil"));
  node.SetActive(true);
  EXPECT_TRUE(Eval<bool>("again ~= nil and again.Transform.Parent.GameObject.Name == 'Slot'"));
  EXPECT_EQ(node.GetTransform().ChildCount(), 1);
}

}  // namespace
}  // namespace Testing
