/*
 * Draws footprints as flat quads, gathered into one mesh per material. `FootprintManager` finds or
 * makes the mesh for a footprint's material and passes the call on to `FootprintMesh`, which
 * overwrites the next slot of its ring and uploads all its arrays. Nothing here removes a
 * footprint when its time is up: the expiry travels with the vertices, and a slot changes only
 * when the ring comes round to it.
 */
#include "actors/shadows/Footprint.h"

#include "engine/application/Time.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Halcyra {

using namespace Vell;

void FootprintMesh::Initialize(int maxCount, const Ref<Material>& material) {
  // At least one slot, because `AddFootprint` writes to slot 0 before it looks at the count.
  maxFootprints = std::max(maxCount, 1);
  if (auto* renderer = GetGameObject().GetComponent<MeshRenderer>()) renderer->SetSharedMaterial(material);
  const auto vertexCount = static_cast<size_t>(maxFootprints) * 4;
  vertices.assign(vertexCount, Vector3::Zero);
  normals.assign(vertexCount, Vector3::Zero);
  uvs.assign(vertexCount, Vector2::Zero);
  times.assign(vertexCount, Vector2::Zero);
  // Each slot owns four vertices and six indices. With its indices all 0 an unused slot makes
  // triangles without area, so nothing is drawn for it.
  triangles.assign(static_cast<size_t>(maxFootprints) * 6, 0);
  footprintIndex = 0;
  if (!mesh) {
    auto& filter = GetGameObject().RequireComponent<MeshFilter>();
    if (!filter.SharedMesh()) filter.SetSharedMesh(Mesh::New());
    mesh = filter.SharedMesh();
    mesh->SetName("Footprints Mesh");
  }
}

void FootprintMesh::AddFootprint(Vector3 pos, Vector3 fwd, Vector3 rht, const Footprint& footprint) {
  if (vertices.empty()) Initialize(maxFootprints, footprint.material);
  const int k = footprintIndex;
  // The length is halved here and the width in the corners below. A size of 0.15 by 0.5 reaches
  // 0.25 forward and back and 0.075 to each side of `pos`.
  const Vector3 f = fwd * (footprint.size.y / 2);
  const Vector3 r = rht * footprint.size.x;
  const Vector3 u = Vector3::Up * footprint.groundOffset;
  const auto v = static_cast<size_t>(k) * 4;
  vertices[v] = pos + f - r / 2 + u;
  vertices[v + 1] = pos + f + r / 2 + u;
  vertices[v + 2] = pos - f - r / 2 + u;
  vertices[v + 3] = pos - f + r / 2 + u;
  const Vector2 corners[] = {footprint.uv1, footprint.uv2, footprint.uv3, footprint.uv4};
  // Laid 12 s after the scene load with a duration of 5 and a fade of 1, a footprint stores (17,
  // 1). All four corners get the same pair, so it is constant across the quad.
  const Vector2 expiry{Time::TimeSinceSceneLoad() + footprint.duration, footprint.fadeout};
  for (size_t i = 0; i < 4; ++i) {
    normals[v + i] = Vector3::Up;
    uvs[v + i] = corners[i];
    times[v + i] = expiry;
  }
  const int first = k * 4;
  // Two triangles that share the edge between corners 1 and 2. Slot 2 gets 8, 9, 10 and 10, 9, 11,
  // written from index 12 on.
  const int quad[] = {first, first + 1, first + 2, first + 2, first + 1, first + 3};
  std::copy(std::begin(quad), std::end(quad), triangles.begin() + static_cast<ptrdiff_t>(k) * 6);
  footprintIndex = k + 1 >= maxFootprints ? 0 : k + 1;

  mesh->SetVertices(vertices);
  mesh->SetNormals(normals);
  mesh->SetUvs(0, uvs);
  mesh->SetUvs(1, times);
  mesh->SetTriangles(triangles);
  mesh->RecalculateBounds();
}

FootprintMesh* FootprintManager::MeshOf(const Ref<Material>& material) const {
  // Looks up with `find`, so asking for an unknown material adds no entry.
  const auto found = footprintMeshes.find(material);
  return found == footprintMeshes.end() ? nullptr : found->second.Get();
}

void FootprintManager::AddFootprint(Vector3 pos, Vector3 fwd, Vector3 rht, const Footprint& footprint) {
  // The material is the map key and gives the new object its name, so there is nothing to work
  // with when it is null.
  if (!footprint.material) return;
  // A new material gets an empty entry here, so a first footprint and a lost mesh go through the
  // same branch below.
  Ref<FootprintMesh>& entry = footprintMeshes[footprint.material];
  // A scene change may have destroyed the mesh's object; a new one takes its place.
  if (!entry) {
    GameObject& object = *Create<GameObject>("Footprint: " + footprint.material->Name());
    FootprintMesh& made = object.AddComponent<FootprintMesh>();
    made.Initialize(ringSize, footprint.material);
    entry = &made;
  }
  entry->AddFootprint(pos, fwd, rht, footprint);
}

void Footprint::Describe(TypeBuilder<Footprint>& type) {
  type.Field("material", &Footprint::material)
      .Field("uv1", &Footprint::uv1)
      .Field("uv2", &Footprint::uv2)
      .Field("uv3", &Footprint::uv3)
      .Field("uv4", &Footprint::uv4)
      .Field("size", &Footprint::size)
      .Field("duration", &Footprint::duration)
      .Field("fadeout", &Footprint::fadeout)
      .Field("groundOffset", &Footprint::groundOffset)
      .Property("Material", &Footprint::Material)
      .Property("UV1", &Footprint::UV1)
      .Property("UV2", &Footprint::UV2)
      .Property("UV3", &Footprint::UV3)
      .Property("UV4", &Footprint::UV4)
      .Property("Size", &Footprint::Size)
      .Property("Duration", &Footprint::Duration)
      .Property("Fadeout", &Footprint::Fadeout)
      .Property("GroundOffset", &Footprint::GroundOffset);
}

// Both components are needed: the filter holds the mesh that `AddFootprint` fills and the renderer
// holds the material.
void FootprintMesh::Describe(TypeBuilder<FootprintMesh>& type) {
  type.Requires<MeshFilter>()
      .Requires<MeshRenderer>()
      .Field("maxFootprints", &FootprintMesh::maxFootprints)
      .Method("Initialize", &FootprintMesh::Initialize)
      .Method("AddFootprint", &FootprintMesh::AddFootprint)
      .Property("FootprintIndex", &FootprintMesh::FootprintIndex);
}

void FootprintManager::Describe(TypeBuilder<FootprintManager>& type) {
  // The one manager of footprints, made at first use.
  type.StaticProperty("Instance", [] { return &FootprintManager::Instance(); })
      .Method("AddFootprint", &FootprintManager::AddFootprint);
}

}  // namespace Halcyra
