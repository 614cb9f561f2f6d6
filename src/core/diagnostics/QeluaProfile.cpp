/*
 * Publishes the two profiling marks to scripts, which can call them although their bodies are
 * empty.
 */
#include "core/diagnostics/QeluaProfile.h"

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

void QeluaProfile::Describe(Vell::TypeBuilder<QeluaProfile>& type) {
  type.Constructor<>()
      .Static("AddProfileBeginSample", &AddProfileBeginSample)
      .Static("AddProfileEndSample", &AddProfileEndSample);
}

}  // namespace Halcyra
