/*
 * Checks how world placement follows from the ancestors, and how changes reach cached values,
 * listeners and handles. A change counts for the whole tree below it. A listener hears the first
 * change after its own place was read and then nothing until the next read, so the order of moves
 * and reads decides the expected counts.
 */
#include "engine/base/Error.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Vell;
using Transforms = EngineTest;

// Allows a small distance, because turning by 90 degrees leaves rounding errors that an exact
// comparison would reject.
MATCHER_P(IsAt, expected, "") { return Vector3::Distance(arg, expected) < 1e-4F; }

TEST_F(Transforms, WorldValuesFollowEveryAncestor) {
  Transform& root = NewObject().GetTransform();
  Transform& leaf = NewObject("leaf", &NewObject("middle", &root).GetTransform()).GetTransform();
  leaf.SetLocalPosition({0, 0, 1});
  const uint32_t version = leaf.WorldVersion();
  root.SetLocalPose({1, 0, 0}, Quaternion::Euler(0, 90, 0), Vector3::One * 2);
  // Scale comes first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), turns to (2,
  // 0, 0) and moves to (3, 0, 0).
  EXPECT_THAT(leaf.Position(), IsAt(Vector3(3, 0, 0)));
  EXPECT_THAT(leaf.Forward(), IsAt(Vector3::Right));
  // The way back: (5, 0, 0) less (3, 0, 0) is (2, 0, 0), which turns back to (0, 0, 2) and halves
  // to (0, 0, 1).
  EXPECT_THAT(leaf.InverseTransformPoint({5, 0, 0}), IsAt(Vector3::Forward));
  EXPECT_NE(leaf.WorldVersion(), version);

  // By default the world placement is kept, so the local values take over what the ancestors
  // contributed.
  leaf.SetParent(nullptr);
  EXPECT_THAT(leaf.LocalPosition(), IsAt(Vector3(3, 0, 0)));
  EXPECT_THAT(leaf.LocalScale(), IsAt(Vector3(2, 2, 2)));
  // With false the local values are kept and the leaf jumps: (3, 0, 0) doubles to (6, 0, 0), turns
  // to (0, 0, -6) and moves by 1 in x.
  leaf.SetParent(&root, false);
  EXPECT_THAT(leaf.Position(), IsAt(Vector3(1, 0, -6)));
}

TEST_F(Transforms, RefusesCyclesAndNumbersThatAreNotFinite) {
  Transform& root = NewObject().GetTransform();
  EXPECT_THROW(root.SetParent(&NewObject("child", &root).GetTransform()), Error);
  // Unlike a cycle, a number that is not finite does not throw: the old position stays and an
  // error is logged.
  root.SetPosition({NAN, 0, 0});
  EXPECT_EQ(root.Position(), Vector3::Zero);
  EXPECT_EQ(TakeErrors().size(), 1U);
}

/// Counts the changes of its world placement that it hears.
struct ChangeListener : Behaviour {
  static void Describe(TypeBuilder<ChangeListener>& /*type*/) {}
  void OnTransformChanged() override { ++*heard; }
  std::shared_ptr<int> heard = std::make_shared<int>(0);
};

TEST_F(Transforms, ChangesReachListenersAddedClonedOrMovedToADerivedTransform) {
  struct Special : Transform {};
  RegisterType<ChangeListener>();
  Transform& root = NewObject("root").GetTransform();
  GameObject& object = NewObject("child", &root);
  // The read after the move makes the listener ready for the next change, so each call can add one
  // to its count.
  const auto moveAndRead = [&](float x) {
    root.SetLocalPosition({x, 0, 0});
    (void)object.GetTransform().Position();
  };
  moveAndRead(1);
  ChangeListener& listener = object.AddComponent<ChangeListener>();
  moveAndRead(2);
  EXPECT_EQ(*listener.heard, 1);

  const Ref<ChangeListener> copy = Instantiate(Ref<ChangeListener>(&listener));
  // Reading comes first here, so both moves are heard. The copy counts on its own, since `heard`
  // is not a described field.
  for (const float y : {1.0F, 2.0F}) {
    (void)copy->GetTransform().Position();
    copy->GetTransform().SetLocalPosition({0, y, 0});
  }
  EXPECT_EQ(*copy->heard, 2);

  // Takes the place of the object's transform; the listener must be carried over to it.
  object.AddComponent<Special>();
  moveAndRead(3);
  EXPECT_EQ(*listener.heard, 2);

  // The counter is kept by its own pointer, because the listener is gone when it is checked.
  const std::shared_ptr<int> heard = listener.heard;
  DestroyImmediate(Ref<ChangeListener>(&listener));
  moveAndRead(4);
  EXPECT_EQ(*heard, 2);
}

TEST_F(Transforms, ReadsBetweenChangesAtAnyDepthSeeEveryChangeAbove) {
  Transform& root = NewObject("root").GetTransform();
  Transform& middle = NewObject("middle", &root).GetTransform();
  Transform& leaf = NewObject("leaf", &middle).GetTransform();
  Transform& sibling = NewObject("sibling", &root).GetTransform();
  leaf.SetLocalPosition({0, 0, 1});
  EXPECT_THAT(leaf.Position(), IsAt(Vector3(0, 0, 1)));

  // Each change is followed by a read elsewhere in the tree, which must not vouch for the leaf.
  middle.SetLocalPosition({0, 1, 0});
  EXPECT_THAT(sibling.Position(), IsAt(Vector3::Zero));
  EXPECT_THAT(middle.Position(), IsAt(Vector3(0, 1, 0)));
  EXPECT_THAT(leaf.Position(), IsAt(Vector3(0, 1, 1)));
  root.SetLocalRotation(Quaternion::Euler(0, 90, 0));
  EXPECT_THAT(root.Forward(), IsAt(Vector3::Right));
  // The quarter turn of the root takes the leaf from (0, 1, 1) to (1, 1, 0).
  EXPECT_THAT(leaf.Position(), IsAt(Vector3(1, 1, 0)));
  EXPECT_THAT(sibling.Forward(), IsAt(Vector3::Right));

  const uint32_t version = leaf.WorldVersion();
  EXPECT_EQ(leaf.WorldVersion(), version);
  sibling.SetLocalPosition({5, 0, 0});
  // Neither reading nor moving a sibling may change the version, or users of it would redo work
  // for nothing.
  EXPECT_EQ(leaf.WorldVersion(), version);
  leaf.SetParent(&sibling, false);
  EXPECT_NE(leaf.WorldVersion(), version);
  // The leaf keeps its local (0, 0, 1) below the sibling at (5, 0, 0). In the root's space that is
  // (5, 0, 1), which the root's turn takes to (1, 0, -5).
  EXPECT_THAT(leaf.Position(), IsAt(Vector3(1, 0, -5)));
}

TEST_F(Transforms, ADeepListenerHearsOnceUntilItsPlaceIsRead) {
  RegisterType<ChangeListener>();
  Transform& root = NewObject("root").GetTransform();
  Transform& middle = NewObject("middle", &root).GetTransform();
  GameObject& deep = NewObject("deep", &NewObject("between", &middle).GetTransform());
  Transform& elsewhere = NewObject("elsewhere").GetTransform();
  const std::shared_ptr<int> heard = deep.AddComponent<ChangeListener>().heard;
  const auto read = [&] { (void)deep.GetTransform().Position(); };

  // Not yet read since it was made, so nothing is news to it.
  root.SetLocalPosition({1, 0, 0});
  EXPECT_EQ(*heard, 0);
  read();
  root.SetLocalPosition({2, 0, 0});
  middle.SetLocalPosition({0, 1, 0});
  // Two moves without a read between them count as one.
  EXPECT_EQ(*heard, 1);
  read();
  middle.SetLocalPosition({0, 2, 0});
  EXPECT_EQ(*heard, 2);
  (void)middle.Position();  // Reading above it is no read of its own place.
  root.SetLocalPosition({3, 0, 0});
  EXPECT_EQ(*heard, 2);
  read();
  // A new parent counts as a change too, even though the world placement is kept.
  middle.SetParent(&elsewhere);
  EXPECT_EQ(*heard, 3);
  read();
  elsewhere.SetLocalPosition({0, 0, 4});
  EXPECT_EQ(*heard, 4);
  // x = 3 and y = 2 were kept when the parent changed, and z = 4 comes from the new parent.
  EXPECT_THAT(deep.GetTransform().Position(), IsAt(Vector3(3, 2, 4)));

  // A listener that joins while a change is unread hears only the change after the next read.
  GameObject& late = NewObject("late", &middle);
  (void)late.GetTransform().Position();
  // The middle no longer hangs below the root, so this move does not concern it; the next one does
  // and stays unread.
  root.SetLocalPosition({4, 0, 0});
  elsewhere.SetLocalPosition({0, 0, 5});
  const std::shared_ptr<int> lateHeard = late.AddComponent<ChangeListener>().heard;
  elsewhere.SetLocalPosition({0, 0, 6});
  EXPECT_EQ(*lateHeard, 0);
  (void)late.GetTransform().Position();
  elsewhere.SetLocalPosition({0, 0, 7});
  EXPECT_EQ(*lateHeard, 1);
}

TEST_F(Transforms, ADerivedTransformTakesOverTheTreeAndTheHandles) {
  struct Special : Transform {};
  Transform& root = NewObject("root").GetTransform();
  GameObject& object = NewObject("middle", &root);
  // A handle, not a reference, since the transform behind it is about to be replaced.
  const Ref<Transform> handle = object.GetTransform();
  const Transform& leaf = NewObject("leaf", handle.Get()).GetTransform();
  handle->SetLocalPosition({1, 2, 3});

  const Special& special = object.AddComponent<Special>();
  Step();
  EXPECT_EQ(handle, &special);
  EXPECT_EQ(root.Find("middle/leaf")->Parent(), &special);
  // The new transform has taken over the local position, which the leaf below it still follows.
  EXPECT_EQ(leaf.Position(), Vector3(1, 2, 3));
}

TEST_F(Transforms, OnlyTheGlobalLookupPassesOverInactiveObjects) {
  Transform& root = NewObject("root").GetTransform();
  GameObject& child = NewObject("child", &root);
  EXPECT_EQ(GameObject::Find("/root/child"), &child);
  // A leading slash starts at the top of the scene, where there is no object called child.
  EXPECT_EQ(GameObject::Find("/child"), nullptr);
  child.SetActive(false);
  EXPECT_EQ(GameObject::Find("child"), nullptr);
  EXPECT_EQ(root.Find("child"), &child.GetTransform());
}

}  // namespace
}  // namespace Testing
