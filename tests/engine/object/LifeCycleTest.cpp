/*
 * Checks in which order a behaviour's callbacks come and when objects are really gone, by means of
 * probes that write each callback into one shared trace. Taking the trace also empties it, so an
 * expectation covers what happened since the last taking. Destroy works at the end of the frame
 * and DestroyImmediate at once, and the tests use the difference to place a destruction inside or
 * after a callback.
 */
#include "Probe.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Vell;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class LifeCycle : public EngineTest {
 protected:
  // The type must be known before a template can name "Probe", as the scene test does.
  LifeCycle() { RegisterType<Probe>(); }

  /// A probe that does something in one of its callbacks.
  static Probe& Reacting(GameObject& object, std::string callback, Callback<void(Probe&)> action) {
    // The reaction is set in the initialiser and not on the returned reference. On an active
    // object Create and Enable run inside AddComponent, so a later assignment would miss them.
    return object.AddComponent<Probe>([&](Probe& probe) {
      probe.react = [=](Probe& self, std::string_view name) {
        if (name == callback) action(self);
      };
    });
  }
};

TEST_F(LifeCycle, CallbacksComeInOrderAndDestructionWaitsForTheFramesEnd) {
  const Ref<Probe> probe = NewWith<Probe>("a");
  EXPECT_THAT(Trace::Take(), ElementsAre("a.Create", "a.Enable"));
  Step();
  Destroy(probe->GetGameObject());
  // Destroy has only marked the object. It still gets the Update and Late of the coming step
  // before it is disabled and destroyed.
  EXPECT_TRUE(probe);
  Step();
  EXPECT_THAT(Trace::Take(),
              ElementsAre("a.Start", "a.Update", "a.Late", "a.Update", "a.Late", "a.Disable", "a.Destroy"));
  EXPECT_FALSE(probe);
  // A dead handle tests false but keeps its id, and going through it throws instead of reaching
  // freed memory.
  EXPECT_NE(probe.Id(), 0);
  EXPECT_THROW(probe->Name(), Error);
}

TEST_F(LifeCycle, CreationWaitsForTheFirstActivationAndStartForTheFirstEnabling) {
  GameObject& parent = NewObject();
  parent.SetActive(false);
  // The probe disables itself in Create, so neither Enable nor Start may follow until it is
  // enabled again.
  Probe& probe =
      Reacting(NewObject("a", &parent.GetTransform()), "Create", [](Probe& self) { self.SetEnabled(false); });
  const Ref<Probe> neverActive = NewWith<Probe>("b", &parent.GetTransform());
  // A probe that was never active has had no Create, so it gets no Destroy either.
  DestroyImmediate(neverActive);
  EXPECT_THAT(Trace::Take(), IsEmpty());

  parent.SetActive(true);
  Step();
  EXPECT_THAT(Trace::Take(), ElementsAre("a.Create"));
  probe.SetEnabled(true);
  Step();
  EXPECT_THAT(Trace::Take(), ElementsAre("a.Enable", "a.Start", "a.Update", "a.Late"));
}

TEST_F(LifeCycle, AnObjectThatDestroysItselfAtCreationNeverStarts) {
  Reacting(NewObject("a"), "Create", [](Probe& self) { Destroy(self.GetGameObject()); });
  Step();
  // The destruction waits for the end of the frame, so Enable still follows Create, but Start and
  // Update are left out for the doomed object.
  EXPECT_THAT(Trace::Take(), ElementsAre("a.Create", "a.Enable", "a.Disable", "a.Destroy"));
}

TEST_F(LifeCycle, AnyCallbackMayDestroyTheWholeTreeAtOnce) {
  const int before = ObjectCount();
  for (const char* callback : {"Create", "Enable", "Start", "Update", "Late", "Disable", "Destroy"}) {
    SCOPED_TRACE(callback);
    const Ref<GameObject> root = NewObject("root");
    // The tree is built while inactive so that no callback runs before all three levels exist.
    root->SetActive(false);
    GameObject& child = NewObject("child", &root->GetTransform());
    Reacting(child, callback, [root](Probe&) { DestroyImmediate(root); });
    NewWith<Probe>("grandchild", &child.GetTransform());
    const Ref<GameObject> doomed = child;
    root->SetActive(true);
    Step();
    // For Disable and Destroy nothing has triggered the reaction yet; this starts the child's
    // destruction, and the reaction then brings down the root from within it. For the other five
    // callbacks the handle is already dead here.
    DestroyImmediate(doomed);
    Step();
    EXPECT_FALSE(root);
    EXPECT_EQ(ObjectCount(), before);
    // The root's destruction reaches the child again while it may already be dying, and must not
    // run its Destroy twice.
    EXPECT_EQ(std::ranges::count(Trace::Take(), "child.Destroy"), 1);
  }
}

TEST_F(LifeCycle, TheCountsByTypeNameWhatIsAliveInactiveOrNot) {
  const std::map<std::string, int> before = ObjectCountsByType();
  const auto count = [](const std::map<std::string, int>& counts, const std::string& name) {
    const auto found = counts.find(name);
    // A type of which nothing is alive may be missing from the map, which counts as 0.
    return found == counts.end() ? 0 : found->second;
  };
  GameObject& root = NewObject("root");
  root.SetActive(false);
  NewWith<Probe>("probe", &root.GetTransform());
  const std::map<std::string, int> during = ObjectCountsByType();
  // Two more, the root and the probe's object, and as many transforms, since every object has one.
  // Other objects may be alive already, so differences are compared.
  EXPECT_EQ(count(during, "Vell.GameObject"), count(before, "Vell.GameObject") + 2);
  EXPECT_EQ(count(during, "Vell.Transform"), count(before, "Vell.Transform") + 2);
  EXPECT_EQ(count(during, TypeOf<Probe>().FullName()), count(before, TypeOf<Probe>().FullName()) + 1);
  int sum = 0;
  for (const auto& [name, each] : during) sum += each;
  EXPECT_EQ(sum, ObjectCount());

  DestroyImmediate(root);
  Step();
  // Whole maps are compared, so a type that was absent before must vanish again and not stay
  // behind with a count of 0.
  EXPECT_EQ(ObjectCountsByType(), before);
}

TEST_F(LifeCycle, ADyingTreeIsStillWholeAndMayHaveAChildRescued) {
  GameObject& root = NewObject("root");
  const Ref<Probe> rescued = NewWith<Probe>("rescued", &root.GetTransform());
  const Ref<Probe> lost = NewWith<Probe>("lost", &root.GetTransform());
  // The parent's Destroy runs before its children are taken down. A child moved out at this point
  // is no longer part of the dying tree and lives on, still enabled.
  Reacting(root, "Destroy", [=](Probe&) {
    EXPECT_TRUE(lost);
    rescued->GetTransform().SetParent(nullptr);
  });
  DestroyImmediate(root);
  EXPECT_FALSE(lost);
  EXPECT_TRUE(rescued->IsActiveAndEnabled());
}

TEST_F(LifeCycle, AnExceptionEndsOnlyItsOwnCallback) {
  Reacting(NewObject("a"), "Update", [](Probe&) { throw Error("broken"); });
  NewWith<Probe>("b");
  Step();
  // The other probe's Update and the failing probe's own later callback both still run. The
  // matcher leaves order and other lines open.
  EXPECT_THAT(Trace::Take(), ::testing::IsSupersetOf({"b.Update", "a.Late"}));
  EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(LifeCycle, ASceneLoadEndsTheOldSceneFirstAndSparesPersistentObjects) {
  NewWith<Probe>("old");
  const Ref<GameObject> kept = NewObject("kept");
  kept->DontDestroyOnLoad();
  const auto build = [this] {
    return std::vector<Ref<GameObject>>{Template(R"({"name": "new", "components": [{"type": "Probe"}]})")};
  };
  const auto scene = SceneManager::LoadScene(SceneSource{"Next", "", build});
  // The load is only requested here: the scene exists, but its objects are built during the step.
  EXPECT_TRUE(scene->IsValid() && !scene->IsLoaded());
  Step();
  // The old scene finishes its frame and is destroyed before anything new is created. The new
  // probe has no Start yet, as it arrives at the end of the frame.
  EXPECT_THAT(Trace::Take(), ElementsAre("old.Create", "old.Enable", "old.Start", "old.Update", "old.Late",
                                         "old.Disable", "old.Destroy", "new.Create", "new.Enable"));
  EXPECT_EQ(SceneManager::ActiveScene(), scene);
  EXPECT_EQ(kept, GameObject::Find("kept"));
}

TEST_F(LifeCycle, ABrokenSceneFailsItsOperationAndLeavesThePresentOne) {
  const Ref<GameObject> present = NewObject();
  // The provider finds a source for the name, so the failure comes from building the objects and
  // not from the lookup.
  SceneManager::AddProvider([](const std::string& name) {
    return SceneSource{name, "", []() -> std::vector<Ref<GameObject>> { throw Error("corrupt"); }};
  });
  const auto operation = SceneManager::LoadSceneAsync("Broken");
  Step();
  EXPECT_THAT(operation->Error(), HasSubstr("corrupt"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Broken")));
  // The objects of a new scene must be built before the present one is ended, otherwise a failed
  // build would leave nothing.
  EXPECT_TRUE(present);
  EXPECT_EQ(SceneManager::GetSceneByName("Broken"), nullptr);
}

}  // namespace
}  // namespace Testing
