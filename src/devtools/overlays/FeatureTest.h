#pragma once

#include "engine/object/Behaviour.h"

namespace Vell {
class Material;
}

namespace Halcyra {

/// A test switch for clipping to a rectangle: two buttons turn the keyword "ENABLE_CLIP_RECT" on and off in the shared
/// material of the renderer beside it, and so in every renderer that shares that material.
class FeatureTest final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<FeatureTest>& type);

  const Vell::Ref<Vell::Material>& GetMaterial() const { return material; }

 private:
  void OnCreate() override;
  void OnGUI() override;

  Vell::Ref<Vell::Material> material;
};

/// A placeholder for 3D tests; it does nothing.
class Create3D final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<Create3D>& type);
};

/// Holds the particle system beside it paused, every frame.
class ParticleSystemStopControl final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<ParticleSystemStopControl>& type);

 private:
  void OnUpdate() override;
};

}  // namespace Halcyra
