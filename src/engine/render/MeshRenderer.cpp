/*
 * Turns an object's mesh into draw items, either on its own with the object's matrix or as ranges
 * of a combined mesh from static batching. Both paths start at FindMesh, and AddDraws picks
 * between them by asking IsBatched each time. The file also makes ready objects from built-in
 * shapes.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/base/Singleton.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Shader.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/render/StaticBatching.h"

namespace Vell {
namespace {

struct Defaults {
  Ref<Material> material;
};

// Made on first use and then shared, so a change to it shows on all objects that use it.
Ref<Material> DefaultMaterial() {
  Ref<Material>& material = Singleton<Defaults>::Instance().material;
  if (!material) material = Material::New(Shader::Find("Vell/Lit"));
  return material;
}

}  // namespace

// Defined here because the header only declares BatchPlace, and a unique_ptr needs the whole type
// to delete it.
MeshRenderer::MeshRenderer() = default;
MeshRenderer::~MeshRenderer() = default;

Mesh* MeshRenderer::FindMesh() const {
  // A filter that was found is kept; while there is none, each call searches again.
  if (!filter) filter = GetComponent<MeshFilter>();
  return filter ? filter->SharedMesh().Get() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
  const Transform& transform = GetTransform();
  const Mesh* mesh = FindMesh();
  if (!mesh) return {transform.Position(), Vector3::Zero};

  // Another mesh, an edit to the mesh or a move of the object each change the source, and the box
  // is then computed anew.
  const Source source{mesh->InstanceId(), mesh->Version(), transform.WorldVersion()};
  if (source != boundsSource) {
    boundsSource = source;
    bounds = mesh->GetBounds().Transformed(transform.LocalToWorld());
  }
  return bounds;
}

// The batch counts only while mesh, placement and lightmap area are as they were when it was made.
// After any change the object is drawn by itself again.
bool MeshRenderer::IsBatched() const {
  if (!batch || !batch->combined) return false;
  const Mesh* mesh = FindMesh();
  return mesh && mesh->InstanceId() == batch->sourceId && mesh->Version() == batch->sourceVersion &&
         GetTransform().WorldVersion() == batch->worldVersion && LightmapScaleOffset() == batch->lightmapScaleOffset;
}

void MeshRenderer::AddDraws(DrawList& list) {
  Mesh* mesh = FindMesh();
  if (!mesh) return;
  DrawItem item = NewItem();
  if (IsBatched()) {
    AddBatchedDraws(list, item);
    return;
  }
  item.call.matrix = GetTransform().LocalToWorld();
  AddForEachMaterial(list, item, *mesh);
}

void MeshRenderer::AddBatchedDraws(DrawList& list, DrawItem& item) const {
  item.call.mesh = batch->combined.Get();
  // Scale 1 and offset 0 leave the combined mesh's lightmap coordinates as they are.
  item.lightmapScaleOffset = {1, 1, 0, 0};
  for (size_t slot = 0; slot < SharedMaterials().size(); ++slot) {
    // Materials beyond the last sub-mesh draw it again: with three materials and two sub-meshes,
    // slot 2 uses range 1. A batch needs at least one range.
    const BatchPlace::Range& range = batch->subMeshes[std::min(slot, batch->subMeshes.size() - 1)];
    item.call.material = SharedMaterials()[slot].Get();
    item.call.firstIndex = range.firstIndex;
    item.call.indexCount = range.indexCount;
    list.Add(item);
  }
}

GameObject& CreatePrimitive(Primitive shape, const Ref<Material>& material) {
  const Ref<Mesh> mesh = PrimitiveMesh(shape);
  GameObject& object = *Create<GameObject>(mesh->Name());
  object.AddComponent<MeshFilter>().SetSharedMesh(mesh);
  object.AddComponent<MeshRenderer>().SetSharedMaterial(material ? material : DefaultMaterial());
  return object;
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
  type.Property("IsBatched", &MeshRenderer::IsBatched);
  TypeBuilder<GameObject>().Static("CreatePrimitive", &CreatePrimitive, Value());
}

}  // namespace Vell
