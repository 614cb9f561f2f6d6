#pragma once

#include "engine/object/Behaviour.h"

namespace Halcyra {

/// On a template, replaces the pools' defaults for it.
class PoolStrategy final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<PoolStrategy>& type);

  /// Seconds that the unused template stays loaded.
  float PrefabReleaseAfterFree() const { return prefabReleaseAfterFree; }
  /// Seconds that a freed instance stays parked.
  float InstanceReleaseAfterFree() const { return instanceReleaseAfterFree; }
  /// The most instances that stay parked.
  int InstancePoolCount() const { return instancePoolCount; }

 private:
  float prefabReleaseAfterFree = 30;
  float instanceReleaseAfterFree = 60;
  int instancePoolCount = 5;
};

}  // namespace Halcyra
