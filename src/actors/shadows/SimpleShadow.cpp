/*
 * Draws simple ground shadows as textured quads, with all shadows of one material in one mesh. An
 * enabled `SimpleShadow` joins the mesh of its material through `SimpleShadowManager` and keeps
 * the returned ID to leave it again. Each `OnUpdate` finds the ground below the actor, tests the
 * spot against the main camera's view and marks the shadow dirty when something changed.
 * `SimpleShadowMesh::OnLateUpdate` then rewrites the quads of the visible shadows if its list
 * changed or any shadow is dirty, and clears the marks.
 */
#include "actors/shadows/SimpleShadow.h"

#include <array>
#include <cmath>
#include <optional>

#include "core/geometry/GeometryUtilityHelper.h"
#include "engine/base/Bounds.h"
#include "engine/base/Plane.h"
#include "engine/base/Ray.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"

namespace Halcyra {

using namespace Vell;

namespace {

// Compared with squared distances, so it stands for a move of 0.00001 units.
constexpr float sameValue = 1e-10F;
constexpr int firstCapacity = 32;
constexpr float probeHeight = 10000;

/// Buffers that every shadow shares, so that a frame's probes allocate nothing.
struct SharedBuffers {
  // Overwritten by every probe, so the hits must be read before another shadow probes.
  std::array<RaycastHit, 8> hits;
  std::array<Plane, 6> planes;
  /// What `planes` were made from: every shadow tests the same view, so a frame works them out once.
  std::optional<Matrix4x4> planesFrom;
};

SharedBuffers& Buffers() { return Singleton<SharedBuffers>::Instance(); }

float SquaredDistance(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude(); }

}  // namespace

SimpleShadowManager::ShadowID SimpleShadowManager::AddShadow(SimpleShadow& shadow) {
  const Ref<Material>& material = shadow.ShadowMaterial();
  // The sweep walks the whole map, so it runs only when a material without an entry turns up.
  if (!shadowMeshs.contains(material)) ForgetGoneMaterials();
  Ref<SimpleShadowMesh>& entry = shadowMeshs[material];
  if (!entry) {
    GameObject& object = *Create<GameObject>("ShadowMesh: " + material->Name());
    // The map and the IDs held by shadows outlive a scene load, so the mesh object has to as well.
    object.DontDestroyOnLoad();
    SimpleShadowMesh& made = object.AddComponent<SimpleShadowMesh>();
    made.SetShadowMaterial(material);
    entry = &made;
  }
  ShadowID id;
  id.ShadowMesh = entry;
  // The ID keeps an iterator into the mesh's list, which lets the shadow be removed later without
  // a search.
  id.Node = entry->AddShadow(shadow);
  return id;
}

void SimpleShadowManager::ForgetGoneMaterials() {
  std::erase_if(shadowMeshs, [](const auto& entry) {
    if (entry.first) return false;
    // The object is exempt from scene unloading, so it has to be destroyed here when its material
    // is gone.
    if (entry.second) Destroy(&entry.second->GetGameObject());
    return true;
  });
}

void SimpleShadowManager::RemoveShadow(const ShadowID& shadowID) {
  if (shadowID.IsValid()) shadowID.ShadowMesh->RemoveShadow(*shadowID.Node);
}

SimpleShadowMesh* SimpleShadowManager::MeshOf(const Ref<Material>& material) const {
  const auto found = shadowMeshs.find(material);
  return found == shadowMeshs.end() ? nullptr : found->second.Get();
}

void SimpleShadow::SetShadowMaterial(const Ref<Material>& material) {
  if (material == shadowMaterial) return;
  shadowMaterial = material;
  // A disabled shadow only stores the material and joins its mesh in `OnEnable`. With a null
  // material an enabled shadow leaves its old mesh and joins none.
  if (IsActiveAndEnabled()) JoinMesh();
}

void SimpleShadow::OnEnable() { JoinMesh(); }

void SimpleShadow::OnDisable() { LeaveMesh(); }

void SimpleShadow::JoinMesh() {
  // Leaving first keeps a shadow from standing in two lists, or twice in one.
  LeaveMesh();
  if (shadowMaterial) shadowID = SimpleShadowManager::Instance().AddShadow(*this);
}

void SimpleShadow::LeaveMesh() {
  SimpleShadowManager::Instance().RemoveShadow(shadowID);
  // The erase has just invalidated the stored iterator, so the ID must not be used again.
  shadowID.Reset();
}

void SimpleShadow::OnUpdate() {
  const Camera* camera = Camera::Main();
  if (camera == nullptr || !camera->IsActiveAndEnabled()) return;
  if (checkRealtimeShadow) {
    const bool realtime = QualitySettings::Current().shadows != ShadowQuality::None &&
                          (!relativeRenderer || relativeRenderer->CastShadows());
    if (realtime) {
      // The real shadow replaces the quad. The return also leaves `lastPosition` and
      // `lastRotation` alone, so a move made meanwhile is noticed once the real shadow is off.
      LeaveMesh();
      return;
    }
  }
  const Transform& transform = GetTransform();
  const Vector3 position = transform.Position();
  const Quaternion rotation = transform.Rotation();
  // For unit quaternions a dot of 0.999999 is a turn of about 0.16 degrees. The last values are
  // stored only when a move counts, so slow drift adds up until it passes the limit.
  const bool moved =
      SquaredDistance(position, lastPosition) >= sameValue || Quaternion::Dot(rotation, lastRotation) <= 0.999999F;
  if (moved) {
    dirty = true;
    lastPosition = position;
    lastRotation = rotation;
  }
  // With a static environment a standing actor keeps its last probe result and saves the raycast.
  // Otherwise the ground itself may move, so it is probed every frame.
  if (!staticEnvironment || moved) {
    onGround = ProbeGround();
  }
  // On still ground the camera may still turn towards a standing actor.
  if (onGround) {
    // Joins again after a missing ground or a real shadow had taken it out of the mesh.
    if (!InMesh() && shadowMaterial) JoinMesh();
    TestView(*camera);
  }
}

bool SimpleShadow::ProbeGround() {
  SharedBuffers& buffers = Buffers();
  const Vector3 position = GetTransform().Position();
  RayFilter filter;
  filter.layers = groundMask;
  const int count =
      Physics::RaycastInto(Ray(position + Vector3::Up * probeHeight, Vector3::Down), buffers.hits, filter);
  if (count == 0) {
    LeaveMesh();
    // Once ground is found again, `TestView` sees a change from false to true and marks the shadow
    // dirty.
    visible = false;
    return false;
  }
  float height = -Math::Infinity;
  // Takes the highest hit without relying on their order: hits at 0 and 3 with an offset of 0.1
  // put the shadow at 3.1.
  for (int i = 0; i < count; ++i) height = std::max(height, buffers.hits[static_cast<size_t>(i)].point.y);
  const Vector3 ground{position.x, height + offset, position.z};
  if (SquaredDistance(ground, groundPos) >= sameValue) {
    groundPos = ground;
    dirty = true;
  }
  return true;
}

void SimpleShadow::TestView(const Camera& camera) {
  SharedBuffers& buffers = Buffers();
  const Matrix4x4 worldToProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
  // An empty `planesFrom` differs from any matrix, so the first call fills the planes. Later calls
  // reuse them until the camera's matrices change.
  if (buffers.planesFrom != worldToProjection) {
    GeometryUtilityHelper::ExtractPlanes(buffers.planes, worldToProjection);
    buffers.planesFrom = worldToProjection;
  }
  const bool inView = TestPlanes(buffers.planes, Bounds(groundPos, {shadowSize.x, 0.1F, shadowSize.y}));
  if (inView != visible) {
    visible = inView;
    dirty = true;
  }
}

void SimpleShadow::UpdateShadowMesh(std::vector<Vector3>& vertices, std::vector<Vector2>& uvs, int index) const {
  const Transform& transform = GetTransform();
  const float height = std::abs(transform.Position().y - groundPos.y);
  // Shrinks the shadow as the actor rises: at height 4 with a `scaleDistance` of 0.25 the scale is
  // 1 / (1 + 1) = 0.5. The cap at 1 matters only for a negative `scaleDistance`.
  const float scale = std::min(1 / (1 + height * scaleDistance), 1.0F);
  const Vector3 f = transform.Forward() * (shadowSize.y * scale / 2);
  const Vector3 r = transform.Right() * (shadowSize.x * scale / 2);
  // The slot is chosen by the mesh on each rebuild and does not belong to the shadow. The caller
  // must have sized both arrays for it.
  const auto v = static_cast<size_t>(index) * 4;
  vertices[v] = groundPos + f - r;
  vertices[v + 1] = groundPos + f + r;
  vertices[v + 2] = groundPos - f - r;
  vertices[v + 3] = groundPos - f + r;
  uvs[v] = {0, 0};
  uvs[v + 1] = {1, 0};
  uvs[v + 2] = {0, 1};
  uvs[v + 3] = {1, 1};
}

void SimpleShadowMesh::SetShadowMaterial(const Ref<Material>& material) {
  if (material == shadowMaterial) return;
  shadowMaterial = material;
  // Before `OnCreate` there is no renderer yet, so the material is only stored and `OnCreate`
  // applies it.
  if (meshRenderer) meshRenderer->SetSharedMaterial(material);
}

void SimpleShadowMesh::OnCreate() {
  auto& filter = GetGameObject().RequireComponent<MeshFilter>();
  if (!filter.SharedMesh()) filter.SetSharedMesh(Mesh::New());
  mesh = filter.SharedMesh();
  mesh->SetName("Shadow Mesh");
  MakeSureMeshCapacity(firstCapacity);
  meshRenderer = &GetGameObject().RequireComponent<MeshRenderer>();
  meshRenderer->SetCastShadows(false);
  meshRenderer->SetReceiveShadows(false);
  meshRenderer->SetSharedMaterial(shadowMaterial);
}

std::list<Ref<SimpleShadow>>::iterator SimpleShadowMesh::AddShadow(SimpleShadow& shadow) {
  dirty = true;
  // A `std::list` iterator stays valid while other shadows come and go, which the IDs depend on.
  return shadows.emplace(shadows.end(), &shadow);
}

void SimpleShadowMesh::RemoveShadow(std::list<Ref<SimpleShadow>>::iterator node) {
  dirty = true;
  // The node must come from this mesh's own list and not have been erased before.
  shadows.erase(node);
}

void SimpleShadowMesh::MakeSureMeshCapacity(int capacity) {
  if (shadowCapacity >= capacity) return;
  // At least doubles: 33 shadows on a capacity of 32 give 64, while 100 give 100. `assign` wipes
  // the old quads, so growing has to come before a rebuild, not during one.
  shadowCapacity = std::max(capacity, shadowCapacity * 2);
  vertices.assign(static_cast<size_t>(shadowCapacity) * 4, Vector3::Zero);
  uvs.assign(static_cast<size_t>(shadowCapacity) * 4, Vector2::Zero);
}

void SimpleShadowMesh::OnLateUpdate() {
  // Counts hidden shadows too, so the visible ones written below always fit.
  MakeSureMeshCapacity(static_cast<int>(shadows.size()));
  bool changed = dirty;
  for (const Ref<SimpleShadow>& shadow : shadows) changed = changed || (shadow && shadow->Dirty());
  if (!changed) return;
  int quads = 0;
  for (const Ref<SimpleShadow>& shadow : shadows) {
    if (!shadow) continue;
    // Visible shadows are packed from slot 0: of three with the middle one hidden, the third takes
    // slot 1.
    if (shadow->Visible()) shadow->UpdateShadowMesh(vertices, uvs, quads++);
    // Hidden shadows are cleared as well, or one of them would force a rebuild every frame.
    shadow->SetDirty(false);
  }
  mesh->SetVertices(vertices);
  mesh->SetUvs(0, uvs);
  // The indices depend only on the number of quads, so moving shadows reuse them. Vertices past
  // the last quad may hold old values, but no triangle refers to them.
  if (triangles.size() != static_cast<size_t>(quads) * 6) {
    triangles.resize(static_cast<size_t>(quads) * 6);
    for (int i = 0; i < quads; ++i) {
      const int first = i * 4;
      const int quad[] = {first, first + 1, first + 2, first + 2, first + 1, first + 3};
      std::copy(std::begin(quad), std::end(quad), triangles.begin() + static_cast<ptrdiff_t>(i) * 6);
    }
  }
  mesh->SetTriangles(triangles);
  mesh->RecalculateBounds();
  quadCount = quads;
  dirty = false;
}

void SimpleShadowManager::Describe(TypeBuilder<SimpleShadowManager>& type) {
  type.Method("MeshOf", &SimpleShadowManager::MeshOf);
}

// Setting the `ShadowMaterial` property goes through the setter and moves the shadow to another
// mesh, while the `shadowMaterial` field is bound straight to the member.
void SimpleShadow::Describe(TypeBuilder<SimpleShadow>& type) {
  type.Field("shadowMaterial", &SimpleShadow::shadowMaterial)
      .Field("shadowSize", &SimpleShadow::shadowSize)
      .Field("groundMask", &SimpleShadow::groundMask)
      .Field("offset", &SimpleShadow::offset)
      .Field("scaleDistance", &SimpleShadow::scaleDistance)
      .Field("staticEnvironment", &SimpleShadow::staticEnvironment)
      .Field("checkRealtimeShadow", &SimpleShadow::checkRealtimeShadow)
      .Field("relativeRenderer", &SimpleShadow::relativeRenderer)
      .Property("ShadowMaterial", &SimpleShadow::ShadowMaterial, &SimpleShadow::SetShadowMaterial)
      .Method("RawSetShadowMaterial", &SimpleShadow::RawSetShadowMaterial)
      .Property("ShadowSize", &SimpleShadow::ShadowSize, &SimpleShadow::SetShadowSize)
      .Property("GroundMask", &SimpleShadow::GroundMask, &SimpleShadow::SetGroundMask)
      .Property("Offset", &SimpleShadow::Offset, &SimpleShadow::SetOffset)
      .Property("ScaleDistance", &SimpleShadow::ScaleDistance, &SimpleShadow::SetScaleDistance)
      .Property("Dirty", &SimpleShadow::Dirty, &SimpleShadow::SetDirty)
      .Property("Visible", &SimpleShadow::Visible, &SimpleShadow::SetVisible);
}

// `MakeSureMeshCapacity` can be called ahead with an expected count to save later growth, and a
// smaller count changes nothing.
void SimpleShadowMesh::Describe(TypeBuilder<SimpleShadowMesh>& type) {
  type.Requires<MeshFilter>()
      .Requires<MeshRenderer>()
      .Property("ShadowMaterial", &SimpleShadowMesh::ShadowMaterial, &SimpleShadowMesh::SetShadowMaterial)
      .Method("MakeSureMeshCapacity", &SimpleShadowMesh::MakeSureMeshCapacity)
      .Property("ShadowCapacity", &SimpleShadowMesh::ShadowCapacity)
      .Property("ShadowCount", &SimpleShadowMesh::ShadowCount);
}

}  // namespace Halcyra
