#pragma once

namespace Vell {

/// Lasts as long as a component's `OnDisable` or `OnDestroy`, so that what those call can tell.
class TeardownScope {
 public:
  /// Whether such a callback is running.
  static bool IsOpen() { return depth > 0; }

  TeardownScope() { ++depth; }
  TeardownScope(const TeardownScope&) = delete;
  TeardownScope& operator=(const TeardownScope&) = delete;
  ~TeardownScope() { --depth; }

 private:
  static inline int depth = 0;
};

}  // namespace Vell
