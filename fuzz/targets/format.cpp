// The composite formatter with a pattern and number formats from outside, as a catalogue's translated texts and the
// scripts hand them over: "{0}", "{1,5:F2}", "{0:0.00}", "{0:X4}" and any garbage. It gives text or throws an error.
#include <cmath>
#include <limits>

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "fuzz/Fuzz.h"

using Vell::FormatArgument;

namespace {

/// One argument of each kind, with the extremes of each.
const std::vector<FormatArgument>& Arguments() {
  static const std::vector<FormatArgument> arguments = {
      FormatArgument(42),
      FormatArgument(int64_t{INT64_MIN}),
      FormatArgument(uint64_t{UINT64_MAX}),
      FormatArgument(uint8_t{7}),
      FormatArgument(-1234.5678F),
      FormatArgument(std::numeric_limits<double>::max()),
      FormatArgument(std::numeric_limits<double>::quiet_NaN()),
      FormatArgument(-std::numeric_limits<float>::infinity()),
      FormatArgument(5e-324),
      FormatArgument("剑 sword"),
      FormatArgument(true),
      FormatArgument(),
  };
  return arguments;
}

}  // namespace

std::vector<std::string> Fuzz::Seeds() {
  // A number format behind its length, then a pattern, as the sample's texts and the tests write them.
  return {std::string(1, 2) + "F2" + "{1:D2} 来自 {0}", std::string(1, 8) + "#,##0.00" + "{0,5:F2}|{4,-8:0.00}|{2:X4}",
          std::string(1, 14) + "0.0;(0.0);zero" + "{{{9}}} {10} {11,3} {3:P1} {5:E3} {6:G} {7:N0}",
          std::string(1, 2) + "R" + "{8:R}"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Input input(data, size);
  const std::string_view numberFormat = input.Bytes(input.Byte() % 32);
  const std::string_view pattern = input.Rest();
  try {
    Vell::FormatList(pattern, Arguments());
  } catch (const Vell::Error&) {
    // A malformed pattern, an index without an argument or a format that does not suit its number.
  }
  for (const FormatArgument& argument : Arguments()) {
    try {
      argument.ToString(numberFormat);
    } catch (const Vell::Error&) {
      // A letter that does not suit the number.
    }
  }
  return 0;
}
