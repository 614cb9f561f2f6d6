/*
 * Checks that ObjectNameMgr answers with the name it remembers, even after the object was renamed
 * directly, until the cache fills up.
 */
#include "core/names/ObjectNameMgr.h"

#include "support/EngineTest.h"

namespace {

using Halcyra::ObjectNameMgr;
using ObjectNameMgrTest = Testing::EngineTest;

TEST_F(ObjectNameMgrTest, ANameIsRememberedUntilTheCacheIsFull) {
  ObjectNameMgr& names = ObjectNameMgr::Instance();
  Vell::GameObject& object = NewObject("first");
  names.GetObjectName(object);
  names.SetObjectName(object, "second");
  object.SetName("third");
  // Starting at 2 brings in MAX_SLOT_SIZE - 2 further objects. Together with `object` that is one
  // short of the limit, and the next new one makes the cache forget.
  for (size_t i = 2; i < ObjectNameMgr::MAX_SLOT_SIZE; ++i) names.GetObjectName(NewObject());
  EXPECT_EQ(names.GetObjectName(object), "second");
  names.GetObjectName(NewObject());
  EXPECT_EQ(names.GetObjectName(object), "third");
}

}  // namespace
