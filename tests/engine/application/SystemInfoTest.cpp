#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "engine/application/SystemInfo.h"

using namespace Vell;

TEST(SystemInfoTest, TheFactsAreTheSystemsOwn) {
  EXPECT_EQ(SystemInfo::ProcessorCount(), static_cast<int>(std::max(1U, std::thread::hardware_concurrency())));
  EXPECT_EQ(SystemInfo::SystemMemoryMegabytes(),
            static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / (1024 * 1024)));
  EXPECT_GT(SystemInfo::SystemMemoryMegabytes(), 0);

  // The model's name as the first line that names it says, without the key and the blanks round it.
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string expected = "Unknown";
  for (std::string line; std::getline(cpuinfo, line);) {
    if (line.starts_with("model name")) {
      expected = line.substr(line.find(':') + 2);
      break;
    }
  }
  EXPECT_EQ(SystemInfo::ProcessorType(), expected);
}
