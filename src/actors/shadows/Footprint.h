#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/DataAsset.h"

namespace Vell {
class Material;
class Mesh;
}  // namespace Vell

namespace Halcyra {

/// One kind of footprint: its material, the texture corners, its size and how long it stays.
class Footprint final : public Vell::DataAsset {
 public:
  static void Describe(Vell::TypeBuilder<Footprint>& type);

  const Vell::Ref<Vell::Material>& Material() const { return material; }
  Vell::Vector2 UV1() const { return uv1; }
  Vell::Vector2 UV2() const { return uv2; }
  Vell::Vector2 UV3() const { return uv3; }
  Vell::Vector2 UV4() const { return uv4; }
  Vell::Vector2 Size() const { return size; }
  float Duration() const { return duration; }
  float Fadeout() const { return fadeout; }
  float GroundOffset() const { return groundOffset; }

  Vell::Ref<Vell::Material> material;  ///< Also the key of the batch that it joins.
  Vell::Vector2 uv1{0, 0};             ///< Front left.
  Vell::Vector2 uv2{1, 0};             ///< Front right.
  Vell::Vector2 uv3{0, 1};             ///< Back left.
  Vell::Vector2 uv4{1, 1};             ///< Back right.
  Vell::Vector2 size{0.15F, 0.5F};     ///< Across and along the walking direction, in units.
  float duration = 5;                  ///< Seconds that it stays.
  float fadeout = 1;                   ///< Seconds of fading at the end of its stay.
  float groundOffset = 0.02F;          ///< Height above the surface, in units.
};

/// A ring of footprints of one material in one mesh: each new one takes the next of `maxFootprints` slots, the oldest
/// giving way. Its second texture coordinates hold each quad's expiry, in seconds since the scene was loaded, and its
/// fade length, which the footprint shader reads.
class FootprintMesh final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<FootprintMesh>& type);

  /// Empties the ring and makes it `maxCount` slots long (at least 1), drawn in `material`. The first footprint does
  /// it by itself when nothing did.
  void Initialize(int maxCount, const Vell::Ref<Vell::Material>& material);
  /// Lays one at a point of the ground, along the unit vectors `fwd` and `rht`, and uploads the whole mesh.
  void AddFootprint(Vell::Vector3 pos, Vell::Vector3 fwd, Vell::Vector3 rht, const Footprint& footprint);

  /// The slot that the next footprint takes, from 0; it wraps to 0 after the last.
  int FootprintIndex() const { return footprintIndex; }
  int MaxFootprints() const { return maxFootprints; }
  const Vell::Ref<Vell::Mesh>& Mesh() const { return mesh; }

 private:
  Vell::Ref<Vell::Mesh> mesh;
  std::vector<Vell::Vector3> vertices;
  std::vector<Vell::Vector3> normals;
  std::vector<Vell::Vector2> uvs;
  std::vector<Vell::Vector2> times;
  std::vector<int> triangles;
  int footprintIndex = 0;
  int maxFootprints = 64;  ///< Slots in the ring: footprints shown at once before the oldest gives way.
};

/// Keeps one footprint mesh for each material, made in the active scene at the material's first footprint, and
/// again after a scene change destroyed it.
class FootprintManager final : public Vell::Singleton<FootprintManager> {
 public:
  static void Describe(Vell::TypeBuilder<FootprintManager>& type);

  static constexpr int ringSize = 64;

  /// Lays one footprint of that kind at a point of the ground, along the unit vectors `fwd` and `rht`, in the mesh of
  /// its material. Nothing for a kind without a material.
  void AddFootprint(Vell::Vector3 pos, Vell::Vector3 fwd, Vell::Vector3 rht, const Footprint& footprint);
  /// The mesh of that material, or null.
  FootprintMesh* MeshOf(const Vell::Ref<Vell::Material>& material) const;

 private:
  std::unordered_map<Vell::Ref<Vell::Material>, Vell::Ref<FootprintMesh>> footprintMeshes;
};

}  // namespace Halcyra
