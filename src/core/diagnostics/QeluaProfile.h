#pragma once

#include <string_view>

#include "engine/reflect/Type.h"

namespace Halcyra {

/// Marks the stretches that a Lua profiler would sample. In this client the marks do nothing.
class QeluaProfile {
 public:
  static void Describe(Vell::TypeBuilder<QeluaProfile>& type);

  static void AddProfileBeginSample(std::string_view /*flag*/) {}
  static void AddProfileEndSample() {}
};

}  // namespace Halcyra
