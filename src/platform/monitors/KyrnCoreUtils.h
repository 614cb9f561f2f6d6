#pragma once

#include <string>
#include <vector>

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// File helpers of the device monitors.
class KyrnCoreUtils {
 public:
  static void Describe(Vell::TypeBuilder<KyrnCoreUtils>& type);

  /// Every line of a text file, without line ends. A missing or unreadable file is an error.
  static std::vector<std::string> ReadAllLinesFromFile(const std::string& path);
};

}  // namespace Halcyra
