/*
 * Builds numbered property names only when an index is first asked for, and keeps them, so an
 * index has the same name after a reset.
 */
#include "environment/postprocessing/KyrnTargetPool.h"

#include <string>

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

PropertyId KyrnTargetPool::Get(int i) {
  if (i < 0 || i >= MaxCount) throw Error("a target pool has no entry {}", i);
  // Entries are added in order, so each number equals its index.
  while (m_Pool.size() <= static_cast<size_t>(i)) {
    m_Pool.emplace_back("_TargetPool" + std::to_string(m_Pool.size()));
  }
  return m_Pool[static_cast<size_t>(i)];
}

void KyrnTargetPool::Describe(TypeBuilder<KyrnTargetPool>& type) {
  type.Alias("KyrnPostProcessing.KyrnTargetPool")
      .Method("Get", [](KyrnTargetPool& pool) { return pool.Get().Value(); })
      .Method("Get", [](KyrnTargetPool& pool, int i) { return pool.Get(i).Value(); })
      .Method("Reset", &KyrnTargetPool::Reset);
}

}  // namespace Halcyra
