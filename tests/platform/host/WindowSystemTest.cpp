#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/host/DesktopWindowSystem.h"

namespace {

/// The children of this process that have ended but whose end nobody has collected.
int FinishedChildren() {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!stat || !std::getline(stat, line)) continue;
    // "pid (name) state ppid ...": the name may hold blanks, so read from its closing parenthesis.
    std::istringstream rest(line.substr(line.rfind(')') + 1));
    char state = 0;
    int parent = 0;
    rest >> state >> parent;
    if (parent == getpid() && state == 'Z') ++count;
  }
  return count;
}

TEST(WindowSystemTest, AStartedProgramThatEndsLeavesNothingBehind) {
  Halcyra::DesktopWindowSystem windows;
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(windows.StartProcess("true", {}));
  EXPECT_FALSE(windows.StartProcess("/nowhere/at/all", {}));
  // The three end at once; give their ends a moment to be collected.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (FinishedChildren() > 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(FinishedChildren(), 0);
}

}  // namespace
