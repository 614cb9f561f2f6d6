#pragma once

#include <string_view>

#include "engine/reflect/Type.h"

namespace Halcyra {

/// Marks the stretches that a Lua profiler would sample. In this client the marks do nothing.
class QeluaProfile {
 public:
  static void Describe(Vell::TypeBuilder<QeluaProfile>& type);

  /// Opens a stretch named `flag`; does nothing here.
  static void AddProfileBeginSample(std::string_view /*flag*/) {}
  /// Closes the stretch opened last; does nothing here.
  static void AddProfileEndSample() {}
};

}  // namespace Halcyra
