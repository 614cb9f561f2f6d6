#pragma once

#include <cstdint>
#include <limits>

namespace Vell::Math {

/// The sum of two ints, held to the int range rather than wrapping round: for orders and counts that scripts and
/// templates may push to the ends of the range.
constexpr int AddSaturated(int a, int b) {
  const int64_t sum = int64_t{a} + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace Vell::Math
