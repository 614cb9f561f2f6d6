#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// The device counters. −1 marks a value not measured; only `Temperature` and `CpuTemp` are measured so far.
struct RuntimeInfo {
  static void Describe(Vell::TypeBuilder<RuntimeInfo>& type);

  int64_t NetworkIn = -1;  ///< Bytes.
  int64_t NetworkOut = -1;
  std::array<float, 4> PssInfo{};
  float Battery = -1;
  float Temperature = -1;      ///< Degrees Celsius: the mean of the counted zones.
  std::vector<float> CpuTemp;  ///< One raw reading per thermal zone, −1 where none could be read.
  float GpuLoad = 0;
  std::optional<std::vector<float>> CpuLoads;
  std::optional<std::vector<int32_t>> CpuFreqs;
  std::optional<std::vector<float>> LastCpuTicks;
  float GpuTime = 0;
};

}  // namespace Halcyra
