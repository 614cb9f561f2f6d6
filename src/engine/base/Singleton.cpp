/*
 * Keeps the registered callbacks on one stack and runs them last in, first out.
 */
#include "engine/base/Singleton.h"

#include <vector>

namespace Vell {
namespace {

std::vector<void (*)()>& Endings() {
  static std::vector<void (*)()> endings;
  return endings;
}

}  // namespace

void AtEngineEnd(void (*end)()) { Endings().push_back(end); }

void EndSingletons() {
  while (!Endings().empty()) {
    const auto end = Endings().back();
    // Removed before the call, as `end` may register more.
    Endings().pop_back();
    end();
  }
}

}  // namespace Vell
