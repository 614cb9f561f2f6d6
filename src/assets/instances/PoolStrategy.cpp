/*
 * Exposes the three private pooling values to reflection by field name; they start at 30, 60 and
 * 5.
 */
#include "assets/instances/PoolStrategy.h"

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

void PoolStrategy::Describe(Vell::TypeBuilder<PoolStrategy>& type) {
  type.Unnamed()
      .Field("prefabReleaseAfterFree", &PoolStrategy::prefabReleaseAfterFree)
      .Field("instanceReleaseAfterFree", &PoolStrategy::instanceReleaseAfterFree)
      .Field("instancePoolCount", &PoolStrategy::instancePoolCount);
}

}  // namespace Halcyra
