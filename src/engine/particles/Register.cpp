/*
 * Makes the enums and types of the particle effects known to reflection, under the names listed
 * here.
 */
#include "engine/Register.h"

#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

void RegisterParticles() {
  // The names are paired with their values by hand, so a new enumerator has no name in reflection
  // until its pair is added.
  RegisterEnum<EmitterKind>({{"Cone", EmitterKind::Cone},
                             {"Sphere", EmitterKind::Sphere},
                             {"Hemisphere", EmitterKind::Hemisphere},
                             {"Circle", EmitterKind::Circle},
                             {"Box", EmitterKind::Box}});
  RegisterEnum<ParticleSpace>({{"Local", ParticleSpace::Local}, {"World", ParticleSpace::World}});
  RegisterEnum<ParticleLook>({{"Billboard", ParticleLook::Billboard},
                              {"Stretched", ParticleLook::Stretched},
                              {"Horizontal", ParticleLook::Horizontal},
                              {"Mesh", ParticleLook::Mesh}});
  RegisterType<ParticleBurst>();
  RegisterType<EmitterShape>();
  // The base of TrailRenderer, registered ahead of it.
  RegisterType<EffectRenderer>();
  RegisterType<ParticleRenderer>();
  RegisterType<ParticleSystem>();
  RegisterType<TrailRenderer>();
}

}  // namespace Vell
