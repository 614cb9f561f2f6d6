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

  int64_t NetworkIn = -1;                        ///< Bytes.
  int64_t NetworkOut = -1;                       ///< Bytes sent; not measured, so −1.
  std::array<float, 4> PssInfo{};                ///< Four figures of the process's memory use; not measured, so all 0.
  float Battery = -1;                            ///< The battery's charge; not measured, so −1.
  float Temperature = -1;                        ///< Degrees Celsius: the mean of the counted zones.
  std::vector<float> CpuTemp;                    ///< One raw reading per thermal zone, −1 where none could be read.
  float GpuLoad = 0;                             ///< How busy the GPU is; not measured, so 0.
  std::optional<std::vector<float>> CpuLoads;    ///< How busy each core is; not measured, so nil.
  std::optional<std::vector<int32_t>> CpuFreqs;  ///< Each core's clock; not measured, so nil.
  std::optional<std::vector<float>> LastCpuTicks;  ///< Each core's tick count at the last sample; not measured, so nil.
  float GpuTime = 0;                               ///< The GPU's time for the last frame; not measured, so 0.
};

}  // namespace Halcyra
