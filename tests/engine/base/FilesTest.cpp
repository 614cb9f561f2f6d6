/*
 * Checks the file helpers on a real temporary folder: atomic writing, the sweep of leftover
 * temporaries, write times and the test for relative paths. Writes go through a temporary file, so
 * the tests list the folder afterwards to see that none stays behind or that just the right one
 * was removed.
 */
#include "engine/base/Files.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "support/TempFolder.h"

namespace Vell {
namespace {

TEST(Files, AnUnfinishedWriteLeavesTheOldFileAndNothingElse) {
  const Testing::TempFolder folder;
  Files::Write(folder.Path("a/b/file"), "old");
  {
    // The writer is dropped at the end of this block without being told to finish, so its
    // destructor has to discard the part written.
    Files::AtomicWriter writer(folder.Path("a/b/file"));
    writer.Write(std::string(100000, 'x'));
    EXPECT_EQ(Files::Read(folder.Path("a/b/file")), "old");
  }
  EXPECT_THROW(Files::Write(folder.Path("a/b"), "over a folder"), Error);
  EXPECT_THAT(Files::List(folder.Path()), testing::ElementsAre("a/b/file"));
  EXPECT_EQ(Files::TryRead(folder.Path("a")), std::nullopt);
}

TEST(Files, OnlyTheTemporariesOfEndedWritersAreSweptAway) {
  const Testing::TempFolder folder;
  // A child that ends at once supplies the id of a process that surely ran and is gone. It leaves
  // by _exit so that it neither runs the parent's exit handlers nor flushes its copied buffers.
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  ASSERT_GT(ended, 0);
  // Until it is waited for, an ended child keeps its process id in use.
  waitpid(ended, nullptr, 0);
  // Just the first of the six names is swept: the next two carry ids of running processes, this
  // one and process 1, and the last three do not fit the pattern.
  for (const std::string& name :
       std::vector<std::string>{fmt::format(".{}-3.tmp", ended), fmt::format(".{}-0.tmp", getpid()), ".1-0.tmp",
                                "kept.tmp", fmt::format(".{}-3.tmp.old", ended), fmt::format(".{}x-1.tmp", ended)})
    folder.Write("deep/" + name, "part");
  EXPECT_EQ(Files::RemoveAbandonedTemporaries(folder.Path()), 1);
  EXPECT_FALSE(Files::Exists(folder.Path(fmt::format("deep/.{}-3.tmp", ended))));
  EXPECT_EQ(Files::List(folder.Path()).size(), 5U) << "a running writer's file, or another name, went";
  EXPECT_EQ(Files::RemoveAbandonedTemporaries(folder.Path("missing")), 0);
}

TEST(Files, AWriteTimeMovesWithTheFileAndAMissingOneReadsZero) {
  const Testing::TempFolder folder;
  const std::string path = folder.Path("script.lua");
  EXPECT_EQ(Files::LastWriteTime(path), 0);
  EXPECT_EQ(Files::LastWriteTime(folder.Path()), 0) << "a folder is no file";
  Files::Write(path, "a");
  // The times are set by hand, since two quick writes could get the same one.
  std::filesystem::last_write_time(path, std::filesystem::file_time_type(std::chrono::seconds(1000)));
  const int64_t first = Files::LastWriteTime(path);
  EXPECT_NE(first, 0);
  std::filesystem::last_write_time(path, std::filesystem::file_time_type(std::chrono::seconds(2000)));
  EXPECT_GT(Files::LastWriteTime(path), first);
}

TEST(Files, NamesThatCouldLeaveTheirFolderAreUnsafe) {
  // Two dots matter only as a whole part of the path, so "a..b/..c" passes.
  for (const char* name : {"a", "a/b.c", "a..b/..c"}) EXPECT_TRUE(Files::IsSafeRelativePath(name)) << name;
  for (const char* name : {"", "/a", "..", "a/../b", "a\\..\\b", "C:a", "\\a"}) {
    EXPECT_FALSE(Files::IsSafeRelativePath(name)) << name;
  }
  // The length is given because a plain literal would end at the zero byte and pass as "a".
  EXPECT_FALSE(Files::IsSafeRelativePath(std::string_view("a\0b", 3)));
}

}  // namespace
}  // namespace Vell
