#pragma once

#include <vector>

#include "engine/graphics/PropertyId.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// Names for temporary targets, "_TargetPool" and a number, made once each and handed out again after `Reset`.
class KyrnTargetPool {
 public:
  static void Describe(Vell::TypeBuilder<KyrnTargetPool>& type);

  /// Hands out entry 0 at once, so the first `Get` gives entry 1.
  KyrnTargetPool() { Get(); }

  /// The next name.
  Vell::PropertyId Get() { return Get(m_Current++); }
  /// Entry i, made when the pool is not that long yet.
  Vell::PropertyId Get(int i);

  /// More names than any build could use.
  static constexpr int MaxCount = 4096;
  /// Hands the names out again from entry 0.
  void Reset() { m_Current = 0; }
  void SetCurrent(int value) { m_Current = value; }
  int Count() const { return static_cast<int>(m_Pool.size()); }

 private:
  std::vector<Vell::PropertyId> m_Pool;
  int m_Current = 0;
};

}  // namespace Halcyra
