/*
 * Checks that the map lists entries in the order they were added, and that it stays consistent
 * when a value's destructor calls back into it.
 */
#include "engine/base/OrderedMap.h"

#include <gmock/gmock.h>

#include <memory>

namespace Vell {
namespace {

using testing::ElementsAre;

TEST(OrderedMap, KeepsTheOrderOfInsertionThroughChangesAndCopies) {
  OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
  // Assigning to a present key keeps its place, while erasing "a" and adding it again moves it to
  // the end.
  map["z"] = 4;
  map.erase("a");
  map.insert_or_assign("a", 5);
  OrderedMap<std::string, int> copy = map;
  copy.EraseIf([](const auto& entry) { return entry.second == 3; });
  EXPECT_THAT(map.Keys(), ElementsAre("z", "m", "a"));
  EXPECT_THAT(copy.Values(), ElementsAre(4, 5));
  EXPECT_EQ(copy.Find("m"), nullptr);
}

TEST(OrderedMap, AValueMayUseTheMapAsItIsErased) {
  OrderedMap<int, std::shared_ptr<void>> map;
  // A shared_ptr with a null pointer still runs its deleter. By then key 1 must be gone from the
  // map, so the deleter adds 2; a -1 would show that it was still there.
  map[1] = std::shared_ptr<void>(nullptr, [&](void*) { map[map.contains(1) ? -1 : 2]; });
  map.erase(1);
  EXPECT_THAT(map.Keys(), ElementsAre(2));
}

}  // namespace
}  // namespace Vell
