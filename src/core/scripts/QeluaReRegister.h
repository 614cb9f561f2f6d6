#pragma once

namespace Halcyra {

/// The client's own say in how scripts see the engine's classes. An object's `name` goes through the name cache of
/// `ObjectNameMgr`, so that scripts which read names every frame do not copy them out of the object each time.
class QeluaReRegister {
 public:
  /// Replaces the engine's `name` property of `Vell.Object`. Reading or writing it on a destroyed object raises
  /// "attempt to index name on a nil value".
  static void Register();
};

}  // namespace Halcyra
