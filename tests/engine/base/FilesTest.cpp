#include "engine/base/Files.h"

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "support/TempFolder.h"

namespace Vell {
namespace {

TEST(Files, AnUnfinishedWriteLeavesTheOldFileAndNothingElse) {
  const Testing::TempFolder folder;
  Files::Write(folder.Path("a/b/file"), "old");
  {
    Files::AtomicWriter writer(folder.Path("a/b/file"));
    writer.Write(std::string(100000, 'x'));
    EXPECT_EQ(Files::Read(folder.Path("a/b/file")), "old");
  }
  EXPECT_THROW(Files::Write(folder.Path("a/b"), "over a folder"), Error);
  EXPECT_THAT(Files::List(folder.Path()), testing::ElementsAre("a/b/file"));
  EXPECT_EQ(Files::TryRead(folder.Path("a")), std::nullopt);
}

TEST(Files, NamesThatCouldLeaveTheirFolderAreUnsafe) {
  for (const char* name : {"a", "a/b.c", "a..b/..c"}) EXPECT_TRUE(Files::IsSafeRelativePath(name)) << name;
  for (const char* name : {"", "/a", "..", "a/../b", "a\\..\\b", "C:a", "\\a"}) {
    EXPECT_FALSE(Files::IsSafeRelativePath(name)) << name;
  }
  EXPECT_FALSE(Files::IsSafeRelativePath(std::string_view("a\0b", 3)));
}

}  // namespace
}  // namespace Vell
