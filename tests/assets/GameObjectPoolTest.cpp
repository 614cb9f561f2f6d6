/*
 * Drives the shared GameObjectPool through spawning, freeing and waiting, with templates made in
 * memory and with a prefab installed in a bundle. Spawn hands back an instance directly, while the
 * SpawnAsset calls give a wait, a callback or both. The pool is one object shared by all the
 * tests, so several of them end by idling until the pool, the prefab pool and the bundle manager
 * all count zero. The last test leaves the pool aside and drives the InstantiateQueue by itself.
 */
#include "assets/instances/GameObjectPool.h"

#include "assets/bundles/AssetBundleManager.h"
#include "assets/instances/InstantiateQueue.h"
#include "assets/pools/Pools.h"
#include "support/assets/AssetTest.h"

namespace Halcyra {
namespace {

using namespace Vell;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class GameObjectPoolTest : public Testing::AssetTest {
 protected:
  GameObjectPoolTest() { InstallGame({{"fx/spark.prefab", R"({"children": [{"name": "Glow"}]})"}}); }

  void Idle(float seconds) { Advance(seconds, 0.25F); }

  /// Waits out every delay.
  void ExpectAllGivenBack() {
    // Eighty seconds outlasts the longest delay met in these tests: instances under a plain
    // PoolStrategy are still there after 59 seconds and gone after 61.
    Idle(80);
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(pool.SpawnCount(), 0);
    EXPECT_EQ(PrefabPool::Instance().Count(), 0);
    EXPECT_EQ(AssetManager::Bundles().Count(), 0);
  }

  const AssetID spark{"fx", "spark"};
  GameObjectPool& pool = GameObjectPool::Instance();
};

TEST_F(GameObjectPoolTest, AFreedInstanceComesBackAsIfNew) {
  const Ref<GameObject> prefab = Template(R"({"position": [1, 2, 3]})");
  Transform& parent = NewObject().GetTransform();
  const Ref<GameObject> instance = pool.Spawn(prefab, &parent);
  // Moving the instance makes the position check below meaningful: only a reset to the template's
  // (1, 2, 3) can pass it.
  instance->GetTransform().SetLocalPosition({9, 9, 9});
  pool.Free(instance);
  EXPECT_FALSE(instance->ActiveInHierarchy());

  // The Free at the end of each pass parks the instance for the next, so the second pass must also
  // undo the parent given by the first.
  for (Transform* place : {&parent, static_cast<Transform*>(nullptr)}) {
    // Spawning by the prefab's Transform returns the Transform of the very instance that was
    // freed.
    EXPECT_EQ(pool.Spawn(Ref(prefab->GetTransform()), place), &instance->GetTransform());
    EXPECT_TRUE(instance->ActiveInHierarchy());
    EXPECT_EQ(instance->GetTransform().Parent(), place);
    EXPECT_EQ(instance->GetTransform().LocalPosition(), Vector3(1, 2, 3));
    // Without a parent the instance must still come back into the scene of ordinary objects.
    EXPECT_EQ(instance->GetScene(), parent.GetGameObject().GetScene());
    pool.Free(instance);
  }
}

TEST_F(GameObjectPoolTest, AStrategyOverridesHowManyStayAndForHowLong) {
  const auto spawnAndFreeTen = [&](const char* json) {
    const Ref<GameObject> prefab = Template(json);
    std::vector<Ref<GameObject>> instances(10);
    // The references are kept after the frees because each reads as null once its object is
    // destroyed, which is how the survivors are counted below.
    for (auto& instance : instances) instance = pool.Spawn(prefab);
    for (auto& instance : instances) pool.Free(instance);
    return instances;
  };
  const auto alive = [](const auto& instances) { return std::ranges::count_if(instances, &AnyRef::GetObject); };
  const auto plain = spawnAndFreeTen("{}");
  const auto tuned = spawnAndFreeTen(R"({"components": [{"type": "PoolStrategy"}]})");
  const auto templated = spawnAndFreeTen(
      R"({"components": [{"type": "PoolStrategy", "instancePoolCount": 2, "instanceReleaseAfterFree": 10.5}]})");
  // The default is set after the frees and still rules the plain batch, whose ten are all there at
  // 9 seconds and gone at 11.
  pool.SetDefaultReleaseAfterFree(10);

  // The seconds add up, so the checks fall at 9, 11, 59 and 61. A bare strategy keeps 5 of its 10
  // until after 59 seconds, while the template's own values keep 2 for 10.5 seconds, hence none at
  // 11.
  for (const auto& [seconds, plainLeft, tunedLeft, templatedLeft] :
       {std::tuple(9.0F, 10, 5, 2), {2, 0, 5, 0}, {48, 0, 5, 0}, {2, 0, 0, 0}}) {
    Idle(seconds);
    EXPECT_EQ(alive(plain), plainLeft);
    EXPECT_EQ(alive(tuned), tunedLeft);
    EXPECT_EQ(alive(templated), templatedLeft);
  }
  EXPECT_EQ(pool.Count(), 0);
}

TEST_F(GameObjectPoolTest, EveryWaiterGetsAnInstanceHoweverLateItAsks) {
  const auto first = pool.SpawnAsset(spark);
  const auto second = pool.SpawnAsset(spark);
  const Ref<GameObject> instance = Finish(first)->Instance();
  // Reading the instance again returns the same one and does not spawn another.
  EXPECT_EQ(first->Instance(), instance);
  pool.Free(instance, true);
  Idle(5);
  // The second wait is read only after the first instance was given back and five seconds went by,
  // and it must still yield an instance.
  ASSERT_TRUE(Finish(second)->Instance());
  pool.Free(second->Instance());
  ExpectAllGivenBack();
}

TEST_F(GameObjectPoolTest, AbandonedSpawnsAndDestroyedInstancesLeakNothing) {
  const int objects = ObjectCount();
  // The returned wait is dropped at once, so nobody ever takes this instance and the pool's count
  // must fall to zero by itself.
  pool.SpawnAsset(spark);
  ASSERT_TRUE(StepUntil([&] { return pool.Count() == 0; }));

  const auto queue = std::make_shared<InstantiateQueue>();
  Finish(pool.SpawnAssetWithQueue(spark, queue, 0));
  queue->SetInstantiateCountPerFrame(0);
  // With a budget of zero this request cannot be served, and its wait is dropped while pending.
  // Raising the budget afterwards lets the queue move again.
  EXPECT_TRUE(pool.SpawnAssetWithQueue(spark, queue, 0)->KeepWaiting());
  queue->SetInstantiateCountPerFrame(1);
  // The callback destroys its instance without freeing it, and the spawn count must reach zero all
  // the same.
  pool.SpawnAsset(spark, [](const Ref<GameObject>& instance) { Destroy(instance); });
  ExpectAllGivenBack();
  EXPECT_EQ(ObjectCount(), objects);
}

TEST_F(GameObjectPoolTest, AMissingTemplateEndsItsWaiters) {
  std::optional<Ref<GameObject>> result;
  pool.SpawnAsset({"fx", "absent"}, [&](const Ref<GameObject>& instance) { result = instance; });
  EXPECT_EQ(Finish(pool.SpawnAsset({"fx", "absent"}))->Error(), "This asset: fx: absent is not a GameObject");
  ExpectAllGivenBack();
  // The optional tells a callback that was never called from one called with a null instance: it
  // must be set and hold null.
  EXPECT_TRUE(result && !*result);
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(GameObjectPoolTest, ASecondFreeDestroysTheInstance) {
  const Ref<GameObject> prefab = Template(R"({"name": "Dot"})");
  const Ref<GameObject> instance = pool.Spawn(prefab);
  pool.Free(instance);
  // The second Free warns and destroys the instance although it is parked, so the next Spawn finds
  // a dead entry, logs an error and makes a new instance.
  pool.Free(instance);
  EXPECT_THAT(warnings, Contains(HasSubstr("Try to free an instance Dot(Clone) not allocated by this pool.")));
  EXPECT_NE(pool.Spawn(prefab), instance);
  EXPECT_THAT(TakeErrors(), ElementsAre("The instance of prefab 'Dot'in the pool has been destroy."));
  Step();
  EXPECT_FALSE(instance);
}

TEST_F(GameObjectPoolTest, AQueuedSpawnOfAParkedInstanceComesAtOnceAndStaysUnderTheHiddenRoot) {
  const Ref<GameObject> parked = Finish(pool.SpawnAsset(spark))->Instance();
  Transform* root = parked->GetTransform().Parent();
  pool.Free(parked);
  ASSERT_NE(parked->GetTransform().Parent(), root);
  // The parent is read again after the free, because a parked instance hangs under another parent
  // than a spawned one that nobody placed.
  root = parked->GetTransform().Parent();

  const auto queue = std::make_shared<InstantiateQueue>();
  queue->SetInstantiateCountPerFrame(0);  // Nothing new could be made.
  const auto wait = pool.SpawnAssetWithQueue(spark, queue, 0);
  // No frame has run since the request: a parked instance bypasses the queue, whose budget of zero
  // would otherwise hold it back.
  EXPECT_FALSE(wait->KeepWaiting());
  EXPECT_EQ(wait->Instance(), parked);
  EXPECT_TRUE(parked->ActiveSelf());
  EXPECT_EQ(parked->GetTransform().Parent(), root);
  // The instance is active itself but not in the hierarchy, since the parent it stays under is
  // inactive.
  EXPECT_FALSE(parked->ActiveInHierarchy());

  pool.Free(nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre("Try to free a null GameObject."));
  pool.Free(parked);
  ExpectAllGivenBack();
}

TEST_F(GameObjectPoolTest, AQueueServesItsBudgetByPriority) {
  Run("InstantiateQueue.Global = InstantiateQueue.New(); assert(InstantiateQueue.Global.InstantiateCountPerFrame == "
      "1)");
  const Ref<GameObject> prefab = Template("{}");
  std::vector<int> served;
  for (const int priority : {0, 1, 5, 3}) {
    // The priority is captured by value because the callback may run after its loop pass has
    // ended.
    InstantiateQueue::Global()->Instantiate(prefab, priority, [&, priority](auto) { served.push_back(priority); });
  }
  Step(2);
  // The first request is served first in spite of its priority of 0. Those left waiting then go
  // greatest first: 5, 3, 1.
  EXPECT_THAT(served, ElementsAre(0, 5));
  Step(2);
  EXPECT_THAT(served, ElementsAre(0, 5, 3, 1));
}

}  // namespace
}  // namespace Halcyra
