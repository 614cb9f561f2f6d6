#pragma once

#include "engine/particles/EffectRenderer.h"

namespace Vell {

struct Particle;
class ParticleSystem;

/// How a particle is drawn.
enum class ParticleLook {
  Billboard,   ///< A square that faces the camera.
  Stretched,   ///< The same, drawn out behind it along its flight.
  Horizontal,  ///< A square that lies level.
  Mesh,        ///< A copy of the mesh, turned with the system and about its own z.
};

/// Draws the particles of the system on its object, the oldest first. Their sizes follow the object's scale.
class ParticleRenderer final : public EffectRenderer {
 public:
  static void Describe(TypeBuilder<ParticleRenderer>& type);

  Bounds WorldBounds() const override;

 private:
  /// A particle as it shows now, in the world.
  struct Shown {
    Vector3 position;
    Vector3 tail;  ///< From its head to its end, when stretched.
    float size;
  };

  void Build(const CameraView& view, Geometry& geometry) const override;
  void ForEachShown(FunctionRef<void(const ParticleSystem&, const Particle&, const Shown&)> visit) const;
  void AddSquare(const Particle& particle, const Shown& shown, const Color& color, const CameraView& view,
                 Geometry& geometry) const;
  void AddMesh(const Particle& particle, const Shown& shown, const Color& color, Geometry& geometry) const;
  /// Takes a texture coordinate into the sheet's cell for the particle's age.
  Vector2 InCell(const Vector2& uv, const Particle& particle) const;

  ParticleLook look = ParticleLook::Billboard;  ///< How each particle is drawn.
  Ref<Mesh> mesh;  ///< What each particle draws as with the `Mesh` look; without one, such particles draw nothing.
  float stretch = 0.1f;  ///< The seconds of flight that a stretched particle covers.
  int columns = 1;       ///< Of a sheet of pictures, which each particle runs through once from the top left.
  int rows = 1;          ///< Of the sheet of pictures; 1 with one column draws the whole texture.
};

}  // namespace Vell
