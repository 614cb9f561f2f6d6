#pragma once

#include <list>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/Quaternion.h"
#include "engine/base/Singleton.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"

namespace Vell {
class Camera;
class Material;
class Mesh;
class MeshRenderer;
class Renderer;
}  // namespace Vell

namespace Halcyra {

class SimpleShadow;
class SimpleShadowMesh;

/// Keeps one blob-shadow mesh for each material; the meshes survive scene loads, and go once their material has.
class SimpleShadowManager final : public Vell::Singleton<SimpleShadowManager> {
 public:
  static void Describe(Vell::TypeBuilder<SimpleShadowManager>& type);

  /// A shadow's place in a mesh.
  struct ShadowID {
    bool IsValid() const { return static_cast<bool>(ShadowMesh) && Node.has_value(); }
    void Reset() {
      ShadowMesh = {};
      Node.reset();
    }

    Vell::Ref<SimpleShadowMesh> ShadowMesh;
    std::optional<std::list<Vell::Ref<SimpleShadow>>::iterator> Node;
  };

  /// Joins the mesh of the shadow's material, making it when there is none.
  ShadowID AddShadow(SimpleShadow& shadow);
  void RemoveShadow(const ShadowID& shadowID);
  /// The mesh of that material, or null.
  SimpleShadowMesh* MeshOf(const Vell::Ref<Vell::Material>& material) const;

 private:
  /// Destroys the meshes whose material has been unloaded, as a restart does with every bundle's.
  void ForgetGoneMaterials();

  std::unordered_map<Vell::Ref<Vell::Material>, Vell::Ref<SimpleShadowMesh>> shadowMeshs;
};

/// A small dark quad on the highest ground below its object, laid along the object's forward and right axes and
/// smaller the higher the object stands. Shadows of one material share one mesh and one draw.
class SimpleShadow final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<SimpleShadow>& type);

  const Vell::Ref<Vell::Material>& ShadowMaterial() const { return shadowMaterial; }
  /// A different material moves the shadow to that material's mesh.
  void SetShadowMaterial(const Vell::Ref<Vell::Material>& material);
  /// Keeps the material without moving the shadow between meshes.
  void RawSetShadowMaterial(const Vell::Ref<Vell::Material>& material) { shadowMaterial = material; }
  /// Width along the object's right axis and length along its forward axis, in units.
  Vell::Vector2 ShadowSize() const { return shadowSize; }
  void SetShadowSize(Vell::Vector2 value) { shadowSize = value; }
  /// The layers whose colliders count as ground, one bit a layer; -1 takes every layer.
  int GroundMask() const { return groundMask; }
  void SetGroundMask(int value) { groundMask = value; }
  float Offset() const { return offset; }
  void SetOffset(float value) { offset = value; }
  float ScaleDistance() const { return scaleDistance; }
  void SetScaleDistance(float value) { scaleDistance = value; }

  /// The quad must be rewritten.
  bool Dirty() const { return dirty; }
  void SetDirty(bool value) { dirty = value; }
  /// The quad lies in the main camera's view.
  bool Visible() const { return visible; }
  void SetVisible(bool value) { visible = value; }
  Vell::Vector3 GroundPos() const { return groundPos; }
  bool InMesh() const { return shadowID.IsValid(); }

  /// Writes this shadow's quad at that index.
  void UpdateShadowMesh(std::vector<Vell::Vector3>& vertices, std::vector<Vell::Vector2>& uvs, int index) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void JoinMesh();
  void LeaveMesh();
  /// False when no ground lies below.
  bool ProbeGround();
  void TestView(const Vell::Camera& camera);

  Vell::Ref<Vell::Material> shadowMaterial;  ///< The material it is drawn in; shadows of one material share a mesh.
  Vell::Vector2 shadowSize{0.5F, 0.5F};
  int groundMask = -1;      ///< The layers whose colliders count as ground, one bit a layer; -1 takes every layer.
  float offset = 0.01F;     ///< Units above the ground.
  float scaleDistance = 1;  ///< How fast it shrinks with height; 0.1 to 5.
  bool staticEnvironment = false;              ///< The ground stands still, so it is probed only after a move.
  bool checkRealtimeShadow = true;             ///< Hidden while real-time shadows draw the object.
  Vell::Ref<Vell::Renderer> relativeRenderer;  ///< Whose shadow casting that check looks at.

  SimpleShadowManager::ShadowID shadowID;
  Vell::Vector3 groundPos{0, 0, 0};
  Vell::Vector3 lastPosition{0, 0, 0};
  Vell::Quaternion lastRotation{0, 0, 0, 0};
  bool dirty = false;
  bool visible = false;
  bool onGround = false;  ///< Whether the latest probe found ground.
};

/// The blob shadows of one material in one mesh, rebuilt only in frames where one of them changed.
class SimpleShadowMesh final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<SimpleShadowMesh>& type);

  /// The material that every shadow of the mesh is drawn in; setting it gives it to the mesh's renderer.
  const Vell::Ref<Vell::Material>& ShadowMaterial() const { return shadowMaterial; }
  void SetShadowMaterial(const Vell::Ref<Vell::Material>& material);

  std::list<Vell::Ref<SimpleShadow>>::iterator AddShadow(SimpleShadow& shadow);
  void RemoveShadow(std::list<Vell::Ref<SimpleShadow>>::iterator node);
  /// Grows to at least that many quads, doubling.
  void MakeSureMeshCapacity(int capacity);

  /// How many quads the mesh has room for; it grows, doubling, as shadows join, and never shrinks.
  int ShadowCapacity() const { return shadowCapacity; }
  /// How many shadows share the mesh now.
  int ShadowCount() const { return static_cast<int>(shadows.size()); }
  /// The quads written at the last rebuild.
  int QuadCount() const { return quadCount; }
  const Vell::Ref<Vell::Mesh>& Mesh() const { return mesh; }

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  Vell::Ref<Vell::MeshRenderer> meshRenderer;
  Vell::Ref<Vell::Material> shadowMaterial;
  Vell::Ref<Vell::Mesh> mesh;
  std::vector<Vell::Vector3> vertices;
  std::vector<Vell::Vector2> uvs;
  std::vector<int> triangles;
  std::list<Vell::Ref<SimpleShadow>> shadows;
  int shadowCapacity = 0;
  int quadCount = 0;
  bool dirty = false;
};

}  // namespace Halcyra
