/*
 * Checks the open file and thread counts against a baseline taken at the start, since a test
 * runner may already hold more than the minimum. One file and then one thread is added and removed
 * again, and the counts must follow exactly.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <future>
#include <thread>

#include "engine/application/Application.h"

using namespace Vell;

TEST(ProcessCountsTest, OpenFilesAndThreadsFollowWhatTheProcessHolds) {
  const int files = Application::OpenFileCount();
  const int threads = Application::ThreadCount();
  EXPECT_GE(files, 3);  // standard input, output and error
  EXPECT_GE(threads, 1);

  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(Application::OpenFileCount(), files + 1);
  std::fclose(file);
  EXPECT_EQ(Application::OpenFileCount(), files);

  std::promise<void> release;
  std::promise<void> running;
  std::thread worker([&] {
    running.set_value();
    release.get_future().wait();
  });
  // The worker has surely started by now and stays blocked until release is set, so the count can
  // neither miss it nor come after its end.
  running.get_future().wait();
  EXPECT_EQ(Application::ThreadCount(), threads + 1);
  release.set_value();
  worker.join();
  EXPECT_EQ(Application::ThreadCount(), threads);
}
