#include "engine/base/Error.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Vell;
using Transforms = EngineTest;

MATCHER_P(IsAt, expected, "") { return Vector3::Distance(arg, expected) < 1e-4F; }

TEST_F(Transforms, WorldValuesFollowEveryAncestor) {
  Transform& root = NewObject().GetTransform();
  Transform& leaf = NewObject("leaf", &NewObject("middle", &root).GetTransform()).GetTransform();
  leaf.SetLocalPosition({0, 0, 1});
  const uint32_t version = leaf.WorldVersion();
  root.SetLocalPose({1, 0, 0}, Quaternion::Euler(0, 90, 0), Vector3::One * 2);
  EXPECT_THAT(leaf.Position(), IsAt(Vector3(3, 0, 0)));
  EXPECT_THAT(leaf.Forward(), IsAt(Vector3::Right));
  EXPECT_THAT(leaf.InverseTransformPoint({5, 0, 0}), IsAt(Vector3::Forward));
  EXPECT_NE(leaf.WorldVersion(), version);

  leaf.SetParent(nullptr);
  EXPECT_THAT(leaf.LocalPosition(), IsAt(Vector3(3, 0, 0)));
  EXPECT_THAT(leaf.LocalScale(), IsAt(Vector3(2, 2, 2)));
  leaf.SetParent(&root, false);
  EXPECT_THAT(leaf.Position(), IsAt(Vector3(1, 0, -6)));
}

TEST_F(Transforms, RefusesCyclesAndNumbersThatAreNotFinite) {
  Transform& root = NewObject().GetTransform();
  EXPECT_THROW(root.SetParent(&NewObject("child", &root).GetTransform()), Error);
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
  const auto moveAndRead = [&](float x) {
    root.SetLocalPosition({x, 0, 0});
    (void)object.GetTransform().Position();
  };
  moveAndRead(1);
  ChangeListener& listener = object.AddComponent<ChangeListener>();
  moveAndRead(2);
  EXPECT_EQ(*listener.heard, 1);

  const Ref<ChangeListener> copy = Instantiate(Ref<ChangeListener>(&listener));
  for (const float y : {1.0F, 2.0F}) {
    (void)copy->GetTransform().Position();
    copy->GetTransform().SetLocalPosition({0, y, 0});
  }
  EXPECT_EQ(*copy->heard, 2);

  object.AddComponent<Special>();
  moveAndRead(3);
  EXPECT_EQ(*listener.heard, 2);

  const std::shared_ptr<int> heard = listener.heard;
  DestroyImmediate(Ref<ChangeListener>(&listener));
  moveAndRead(4);
  EXPECT_EQ(*heard, 2);
}

TEST_F(Transforms, ADerivedTransformTakesOverTheTreeAndTheHandles) {
  struct Special : Transform {};
  Transform& root = NewObject("root").GetTransform();
  GameObject& object = NewObject("middle", &root);
  const Ref<Transform> handle = object.GetTransform();
  const Transform& leaf = NewObject("leaf", handle.Get()).GetTransform();
  handle->SetLocalPosition({1, 2, 3});

  const Special& special = object.AddComponent<Special>();
  Step();
  EXPECT_EQ(handle, &special);
  EXPECT_EQ(root.Find("middle/leaf")->Parent(), &special);
  EXPECT_EQ(leaf.Position(), Vector3(1, 2, 3));
}

TEST_F(Transforms, OnlyTheGlobalLookupPassesOverInactiveObjects) {
  Transform& root = NewObject("root").GetTransform();
  GameObject& child = NewObject("child", &root);
  EXPECT_EQ(GameObject::Find("/root/child"), &child);
  EXPECT_EQ(GameObject::Find("/child"), nullptr);
  child.SetActive(false);
  EXPECT_EQ(GameObject::Find("child"), nullptr);
  EXPECT_EQ(root.Find("child"), &child.GetTransform());
}

}  // namespace
}  // namespace Testing
