/*
 * Turns the living particles of the object's ParticleSystem into world-space triangles and finds
 * the box that holds them. ForEachShown works out where and how large each particle shows, and
 * feeds both WorldBounds and Build, so the two agree on what is visible. Build then adds a square
 * or a copy of the mesh for each, and both kinds pass their texture coordinates through InCell.
 */
#include "engine/particles/ParticleRenderer.h"

#include <algorithm>

#include "engine/graphics/Mesh.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/CameraView.h"

namespace Vell {

// Visits the particles in the order the system holds them, and none when the object has no system.
void ParticleRenderer::ForEachShown(
    FunctionRef<void(const ParticleSystem&, const Particle&, const Shown&)> visit) const {
  const auto* system = GetComponent<ParticleSystem>();
  if (!system || system->Particles().empty()) return;
  // Particles in world space already hold world positions and velocities, so a second transform
  // would move them twice.
  const Matrix4x4& toWorld =
      system->space == ParticleSpace::Local ? GetTransform().LocalToWorld() : Matrix4x4::Identity;
  const Vector3 scale = Vector3::Abs(GetTransform().LossyScale());
  // One number has to scale a square, so the largest axis wins: a scale of (1, -3, 2) gives 3. It
  // applies to world-space particles too.
  const float sizeScale = std::max({scale.x, scale.y, scale.z});
  const AnimationCurve& growth = system->sizeOverLife;
  for (const Particle& particle : system->Particles()) {
    // A curve without keys counts as 1 rather than being evaluated.
    const float size = particle.size * (growth.Length() > 0 ? growth.Evaluate(particle.LifeShare()) : 1) * sizeScale;
    // Points against the flight: a velocity of 5 along x with a stretch of 0.1 gives a tail of
    // -0.5 along x.
    const Vector3 tail =
        look == ParticleLook::Stretched ? toWorld.MultiplyVector(particle.velocity) * -stretch : Vector3();
    if (size > 0) visit(*system, particle, {toWorld.MultiplyPoint3x4(particle.position), tail, size});
  }
}

Bounds ParticleRenderer::WorldBounds() const {
  float reach = 0.71f;  // Half the diagonal of a square.
  if (look == ParticleLook::Mesh && mesh) {
    // The farthest that a corner can lie from the mesh's origin, so the box holds however the copy
    // is turned.
    reach = mesh->GetBounds().center.Magnitude() + mesh->GetBounds().extents.Magnitude();
  }
  // Starts inside out, so that the first particle sets both corners. If none is visited, min stays
  // infinite and the result is an empty box at the object's position.
  Vector3 min = Vector3::One * Math::Infinity;
  Vector3 max = -min;
  ForEachShown([&](const ParticleSystem&, const Particle&, const Shown& shown) {
    // The tail widens the box on both sides, though it trails on one; the box may be too large but
    // does not cut the square.
    const Vector3 margin = Vector3::One * (shown.size * reach) + Vector3::Abs(shown.tail);
    min = Vector3::Min(min, shown.position - margin);
    max = Vector3::Max(max, shown.position + margin);
  });
  return min.IsFinite() ? Bounds::MinMax(min, max) : Bounds(GetTransform().Position(), Vector3::Zero);
}

void ParticleRenderer::Build(const CameraView& view, Geometry& geometry) const {
  ForEachShown([&](const ParticleSystem& system, const Particle& particle, const Shown& shown) {
    const Color color = particle.color * system.colorOverLife.Evaluate(particle.LifeShare());
    if (look != ParticleLook::Mesh) {
      AddSquare(particle, shown, color, view, geometry);
    } else if (mesh) {
      AddMesh(particle, shown, color, geometry);
    }
  });
}

void ParticleRenderer::AddSquare(const Particle& particle, const Shown& shown, const Color& color,
                                 const CameraView& view, Geometry& geometry) const {
  const Vector3 across = look == ParticleLook::Horizontal ? Vector3::Right : view.right;
  const Vector3 along = look == ParticleLook::Horizontal ? Vector3::Forward : view.up;
  // The tail's reverse, measured on the square's two axes. It is zero for looks without a tail,
  // and close to zero for flight straight along the line of sight; the particle's angle then
  // decides the turn.
  const Vector2 flight(-Vector3::Dot(shown.tail, across), -Vector3::Dot(shown.tail, along));
  const float radians = particle.angle * Math::Deg2Rad;
  // The picture's top leads: clockwise by the angle, or along the flight.
  const Vector2 top =
      flight.Magnitude() > Math::NegligibleLength ? flight.Normalized() : Vector2(std::sin(radians), std::cos(radians));
  // Right is up turned a quarter clockwise. At angle 0 top is (0, 1), so up follows along; at 90
  // it is (1, 0), so up follows across and right points against along.
  const Vector3 right = (across * top.y - along * top.x) * (shown.size / 2);
  const Vector3 up = (across * top.x + along * top.y) * (shown.size / 2);

  // Taken before the vertices are added, since the indices count from the start of the shared
  // geometry.
  const int first = geometry.VertexCount();
  // Only the two bottom corners move by the tail, which draws the square out while its head stays
  // in place. The corners run bottom left, top left, top right, bottom right: the clockwise order
  // that AddQuad expects.
  geometry.AddVertex(shown.position + shown.tail - up - right, color, InCell({0, 0}, particle));
  geometry.AddVertex(shown.position + up - right, color, InCell({0, 1}, particle));
  geometry.AddVertex(shown.position + up + right, color, InCell({1, 1}, particle));
  geometry.AddVertex(shown.position + shown.tail - up + right, color, InCell({1, 0}, particle));
  geometry.AddQuad(first, first + 1, first + 2, first + 3);
}

void ParticleRenderer::AddMesh(const Particle& particle, const Shown& shown, const Color& color,
                               Geometry& geometry) const {
  const Quaternion rotation = GetTransform().Rotation() * Quaternion::Euler(0, 0, -particle.angle);
  const std::vector<Vector3>& vertices = mesh->Vertices();
  const std::vector<Vector4>& uvs = mesh->Uvs(0);
  const std::vector<Color>& colors = mesh->Colors();
  const int first = geometry.VertexCount();
  for (size_t i = 0; i < vertices.size(); ++i) {
    // The mesh may have fewer colours or texture coordinates than vertices; those left over take
    // the particle's plain colour and a zero coordinate.
    geometry.AddVertex(shown.position + rotation * vertices[i] * shown.size,
                       i < colors.size() ? color * colors[i] : color,
                       InCell(i < uvs.size() ? Vector2(uvs[i].x, uvs[i].y) : Vector2(), particle));
  }
  for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) {
    // The geometry holds one list of triangles, so lines or points would be misread as corners.
    if (mesh->GetTopology(subMesh) != Topology::Triangles) continue;
    // With 8 vertices already present, the mesh's index 2 becomes 10.
    for (const int index : mesh->Indices(subMesh)) geometry.indices.push_back(first + index);
  }
}

Vector2 ParticleRenderer::InCell(const Vector2& uv, const Particle& particle) const {
  if (columns <= 1 && rows <= 1) return uv;
  const auto wide = static_cast<float>(std::max(columns, 1));
  const auto high = static_cast<float>(std::max(rows, 1));
  // Living particles have a share below 1, so the last cell is the highest reached. With 4 columns
  // and 2 rows, a share of 0.7 gives 5.6, thus cell 5: row 1, column 1.
  const float cell = std::floor(particle.LifeShare() * wide * high);
  const float row = std::floor(cell / wide);
  // Rows count from the top but v grows upwards, hence the flip. In that example uv (0, 0) becomes
  // (0.25, 0).
  return {(cell - row * wide + uv.x) / wide, (high - 1 - row + uv.y) / high};
}

void ParticleRenderer::Describe(TypeBuilder<ParticleRenderer>& type) {
  type.Field("look", &ParticleRenderer::look)
      .Field("mesh", &ParticleRenderer::mesh)
      .Field("stretch", &ParticleRenderer::stretch)
      .Field("columns", &ParticleRenderer::columns)
      .Field("rows", &ParticleRenderer::rows)
      .Property("Look", &ParticleRenderer::look)
      .Property("Mesh", &ParticleRenderer::mesh);
}

}  // namespace Vell
