#pragma once

#include "engine/object/Behaviour.h"

namespace Halcyra {

/// Replaces the much repeated models of its scene by instanced groups below "Main/GInstancing", when it is created.
/// List it before `SceneOptimize`, which would otherwise go on activating the replaced objects.
class SceneOpt final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<SceneOpt>& /*type*/) {}

 private:
  void OnCreate() override;
};

/// A mark that scenes may carry; it has no effect.
class MeshColorTest final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<MeshColorTest>& /*type*/) {}
};

}  // namespace Halcyra
