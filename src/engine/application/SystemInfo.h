#pragma once

#include <string>

namespace Vell {

template <class T>
class TypeBuilder;

/// Facts about the machine that runs the game, for diagnostics. Each is read from the system when asked.
class SystemInfo {
 public:
  static void Describe(TypeBuilder<SystemInfo>& type);

  /// The processor's model name as the system gives it; "Unknown" when it gives none.
  static std::string ProcessorType();
  /// Processors that the system runs threads on; at least 1.
  static int ProcessorCount();
  /// The machine's main memory in megabytes.
  static int SystemMemoryMegabytes();
};

}  // namespace Vell
