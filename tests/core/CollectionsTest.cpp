/*
 * Pins down the core's collections, mostly where order, duplicates or dead references matter. The
 * tests using engine objects or logged errors run on the CoreTest fixture, while the others need
 * no engine and stand alone. Several cases fail an operation on purpose and then check that the
 * collection is still as it was.
 */
#include "core/CoreTest.h"
#include "core/collections/DictionaryExtensions.h"
#include "core/collections/ListComparer.h"
#include "core/collections/ListExtensions.h"
#include "core/collections/PriorityQueue.h"
#include "core/collections/SerializableDictionary.h"
#include "core/collections/VellSingleton.h"
#include "core/collections/WeakDictionary.h"
#include "engine/application/Application.h"

namespace Halcyra {
namespace {

using namespace Vell;
using namespace testing;
using CollectionsTest = Testing::CoreTest;

struct Jukebox : VellSingleton<Jukebox> {
  // Asks for the instance while it is still being created, which must give this object and not
  // start a second one.
  void OnCreate() override { sawItself = &Instance() == this; }
  bool sawItself = false;
};

TEST_F(CollectionsTest, ASingletonComponentIsPersistentAndIsMadeAgainOnceDestroyed) {
  EXPECT_FALSE(Jukebox::InstanceExisted());
  const Vell::Ref<Jukebox> first = Jukebox::Instance();
  EXPECT_TRUE(first->sawItself);
  EXPECT_EQ(first->Name(), "Jukebox");
  // Being in another scene than ordinary objects is what shows the singleton as persistent.
  EXPECT_NE(first->GetGameObject().GetScene(), NewObject().GetScene());

  DestroyImmediate(first->GetGameObject());
  EXPECT_FALSE(Jukebox::InstanceExisted());
  EXPECT_NE(Jukebox::Instance().InstanceId(), first.Id());
  // A new instance was made on the line above, yet after the quit report none is said to exist.
  Application::ReportQuit();
  EXPECT_FALSE(Jukebox::InstanceExisted());
}

TEST_F(CollectionsTest, APooledListComesBackEmptyWithItsStorageAndNeverTwice) {
  std::vector<int>& list = ListPool<int>::Get();
  list.resize(100);
  ListPool<int>::Release(list);
  // The second release is logged and otherwise ignored. Had it been stored, the two Get calls
  // below would hand the same list to two users.
  ListPool<int>::Release(list);
  EXPECT_THAT(TakeErrors(), ElementsAre("Internal error. Trying to destroy object that is already released to pool."));

  EXPECT_EQ(&ListPool<int>::Get(), &list);
  EXPECT_THAT(list, IsEmpty());
  EXPECT_GE(list.capacity(), 100U);
  EXPECT_NE(&ListPool<int>::Get(), &list);
}

TEST(PriorityQueue, GrowsFromNothingAndPopsTheGreatestFirst) {
  PriorityQueue<int> queue(0);
  // 17 and 41 share no factor, so the steps give each number from 0 to 40 once, out of order: 0,
  // 17, 34, 10 and so on.
  for (int step = 0; step < 41; ++step) queue.Push(step * 17 % 41);
  for (int expected = 40; expected >= 0; --expected) ASSERT_EQ(queue.Pop(), expected);
  EXPECT_THAT([&] { queue.Pop(); }, ThrowsMessage<Error>(StrEq("The PriorityQueue is empty.")));
}

TEST(PriorityQueue, EqualItemsLeaveInTheOrderOfItsOwnLayout) {
  // Ranks upper case above lower case and calls letters of the same case equal, so only the layout
  // decides among a, b, c and d.
  const auto byCase = [](char a, char b) { return (a < 'a') - (b < 'a'); };
  PriorityQueue<char, decltype(byCase)> queue(byCase);
  for (const char item : std::string("abcdE")) queue.Push(item);
  // E enters at index 4 and climbs through 2 and 1 to 0, halving the index each time, and pushes
  // c, b and a down on its way.
  EXPECT_EQ(std::string(queue.begin(), queue.end()), "Eabdc");

  std::string popped;
  while (queue.Count() > 0) popped += queue.Pop();
  // The last item fills the top after each pop, and equals do not move: Eabdc becomes cabd, then
  // dab, ba and a.
  EXPECT_EQ(popped, "Ecdba");
}

TEST(ListComparer, OrderMattersToEqualityButNotToTheHash) {
  const auto& comparer = ListComparer<std::string>::defaultComparer;
  EXPECT_FALSE(comparer.Equals({"a", "b"}, {"b", "a"}));
  EXPECT_EQ(comparer.GetHashCode({"a", "b"}), comparer.GetHashCode({"b", "a"}));
  EXPECT_EQ(comparer.GetHashCode({}), 0);
}

TEST(WeakDictionary, AKeyOutlivesItsValueAndIsThenFreeAgain) {
  WeakDictionary<int, int> map;
  auto first = std::make_shared<int>(), second = std::make_shared<int>();
  map.Add(1, first);
  map.Add(2, first);
  EXPECT_THAT([&] { map.Add(1, second); }, ThrowsMessage<Error>(StrEq("key exists")));

  // This was the only owner, so the value dies while its key stays. A key with a dead value may be
  // added again, unlike one whose value lives.
  first.reset();
  EXPECT_TRUE(map.ContainsKey(1));
  EXPECT_EQ(map.TryGetValue(1), nullptr);
  map.Add(1, second);
  EXPECT_THAT(map.Values(), ElementsAre(second, nullptr));

  // Collecting drops key 2, whose value died, and keeps key 1, which was given a living value.
  map.GC();
  EXPECT_EQ(std::ranges::distance(map.Keys()), 1);
  EXPECT_EQ(map[1], second);
  EXPECT_THROW(map[2], Error);
}

TEST(SerializableDictionary, LoadsAndClonesInOrderAndRefusesARepeatedKey) {
  using Names = SerializableDictionary<int, std::string>;
  LoadContext context("names");
  const auto load = [&](const char* text) { return LoadAs<Names>(Json::Parse(text), context); };

  Names copy;
  // Key 9 comes before 2, so a map that sorted its keys would fail the check.
  Stored<Names>::Clone(load(R"([{"Key": 9, "Value": "a"}, {"Key": 2, "Value": "b"}])"), copy, CloneMap());
  copy.OnBeforeSerialize();
  copy.OnAfterDeserialize();
  EXPECT_THAT(copy, ElementsAre(Pair(9, "a"), Pair(2, "b")));
  EXPECT_THROW(load(R"([{"Key": 9, "Value": "a"}, {"Key": 9, "Value": "b"}])"), Error);
}

TEST_F(CollectionsTest, RemoveAllShowsTheFilterTheWholeMapAndForgetsAFailedSweep) {
  OrderedMap<int, int> map{{1, 0}, {2, 0}, {3, 0}};
  // Accepts keys 1 and 2, then throws at 3. Neither may be removed, now or by the next sweep.
  const auto failing = [](int key, int) { return key < 3 ? true : throw Error("filter"); };
  EXPECT_THROW(DictionaryExtensions::RemoveAll(map, failing), Error);

  // Key 3 goes only if 2 is still present when the filter sees it, so removal has to wait until
  // every key was asked. Key 1 stays because there is no 0.
  DictionaryExtensions::RemoveAll(map, [&](int key, int) { return map.contains(key - 1); });
  EXPECT_THAT(map.Keys(), ElementsAre(1));
}

TEST_F(CollectionsTest, ListsAreCastDeduplicatedAndShuffled) {
  const Vell::Ref<Object> object = NewObject();
  std::vector<Vell::Ref<Object>> objects{object, nullptr, object, nullptr};
  EXPECT_THAT(ArrayExtensions::RemoveDuplicate(objects), ElementsAre(object, nullptr));
  EXPECT_THAT(ArrayExtensions::Cast<Transform>(objects), Each(nullptr));
  // The list version refuses null entries and leaves the list alone, where the array version above
  // keeps one null.
  EXPECT_THROW(ListExtensions::RemoveDuplicate(objects), Error);
  EXPECT_THAT(objects, SizeIs(4));

  std::vector numbers{5, 1, 5, 2, 1, 3, 4, 6, 7};
  ListExtensions::RemoveDuplicate(numbers);
  // Each number stays at the place where it first occurred.
  const std::vector ordered{5, 1, 2, 3, 4, 6, 7};
  EXPECT_EQ(numbers, ordered);
  ListExtensions::Shuffle(numbers);
  EXPECT_THAT(numbers, AllOf(UnorderedElementsAreArray(ordered), Ne(ordered)));
}

}  // namespace
}  // namespace Halcyra
