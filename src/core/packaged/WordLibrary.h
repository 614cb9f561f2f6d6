#pragma once

#include <cstdint>
#include <string>

namespace Halcyra {

/// The words of which scrambled names are made: the setting `scrambleWords`, or else 14,302 generated ones.
/// Names on disk depend on their number and order.
class WordLibrary {
 public:
  /// The word at the index's magnitude, counted round the table.
  static const std::string& GetEnWord(int32_t index);
};

}  // namespace Halcyra
