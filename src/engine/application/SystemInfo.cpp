/*
 * Asks the Linux kernel and the C library for the processor's name, the thread count and the
 * memory size anew at each call. Where the system gives no answer, the result is a fixed fallback.
 */
#include "engine/application/SystemInfo.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

constexpr int64_t bytesPerMegabyte = 1024 * 1024;

/// The value of the first line of /proc/cpuinfo that names the model; ARM kernels call it otherwise.
std::string ModelName() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  for (std::string line; std::getline(cpuinfo, line);) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string_view key = Strings::Trim(std::string_view(line).substr(0, colon));
    if (key != "model name" && key != "Hardware" && key != "Processor") continue;
    const std::string_view value = Strings::Trim(std::string_view(line).substr(colon + 1));
    // An empty value does not end the search, as a later line may still name the model.
    if (!value.empty()) return std::string(value);
  }
  // Also the result when the file cannot be opened, since the first read then fails.
  return {};
}

}  // namespace

std::string SystemInfo::ProcessorType() {
  std::string name = ModelName();
  return name.empty() ? "Unknown" : name;
}

// `hardware_concurrency` may return 0 when the count is unknown.
int SystemInfo::ProcessorCount() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

int SystemInfo::SystemMemoryMegabytes() {
  const int64_t pages = sysconf(_SC_PHYS_PAGES);
  const int64_t pageSize = sysconf(_SC_PAGESIZE);
  // `sysconf` gives -1 on failure, which ends as 0 here. The product needs 64 bits: 4194304 pages
  // of 4096 bytes are 17179869184 bytes, or 16384 megabytes.
  return pages > 0 && pageSize > 0 ? static_cast<int>(pages * pageSize / bytesPerMegabyte) : 0;
}

void SystemInfo::Describe(TypeBuilder<SystemInfo>& type) {
  type.StaticProperty("ProcessorType", &ProcessorType)
      .StaticProperty("ProcessorCount", &ProcessorCount)
      .StaticProperty("SystemMemorySize", &SystemMemoryMegabytes);
}

}  // namespace Vell
