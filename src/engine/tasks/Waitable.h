#pragma once

#include "engine/reflect/Type.h"

namespace Vell {

/// Something that a task or a script can wait for. Waiters poll it once a frame, after the updates.
class Waitable {
 public:
  static void Describe(TypeBuilder<Waitable>& type);

  virtual ~Waitable() = default;
  /// True while a waiter must go on waiting; false once what it waits for is over.
  virtual bool KeepWaiting() = 0;
};

}  // namespace Vell
