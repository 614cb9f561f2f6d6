/*
 * Tallies the mesh renderers below a root object by mesh, then material, then lightmap index, and
 * rearranges the scene from that tally. `Check` fills the tally and must run first, because
 * `MoveTo`, `MoveToNotBatch` and `Show` read it through `ForEachPair`. `MoveTo` passes each
 * lightmap bucket of a frequent pair to `MakeGroup`, which builds an inactive group and records
 * the moved renderers and their groups in two parallel lists. Material copies are shared through a
 * cache that lasts until the next `Check`.
 */
#include "scene/instancing/KyrnGInstancingPreProccess.h"

#include "engine/base/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture2D.h"
#include "engine/object/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "scene/instancing/GInstancing.h"
#include "scene/optimiser/SceneGroups.h"

namespace Halcyra::KyrnGame::Code {

using namespace Vell;

namespace {

// Exclusive limit for `MoveToNotBatch`: 19 uses are rare, 20 are not. It is fixed, so it matches
// `MaxCount` only at that member's default of 20, where no pair qualifies for both moves.
constexpr int rareBelow = 20;

std::string ShaderName(const Material& material) { return material.GetShader() ? material.GetShader()->Name() : ""; }

bool CanBeInstanced(const Material& material) {
  return material.GetShader() && KyrnGInstancingPreProccess::IsGInstancingShader(*material.GetShader());
}

// Yields null for an index outside the list, and `GInstancing` then draws with white instead. With
// two lightmaps, 0 and 1 are found, while 2 and -1 are each reported with their own message.
Ref<Texture2D> LightmapOrReport(int index, const Mesh& mesh) {
  const std::vector<Ref<Texture2D>>& lightmaps = RenderSettings::Current().lightmaps;
  if (index >= 0 && index < std::ssize(lightmaps)) return lightmaps[index];
  Log::Error(index == -1 ? "lightMapIndex == -1" + mesh.Name() : "no lightMap");
  return nullptr;
}

using MeshItem = KyrnGInstancingPreProccess::MeshItem;
using MaterialItem = KyrnGInstancingPreProccess::MaterialItem;

std::string PairName(const MeshItem& meshItem, const MaterialItem& materialItem) {
  return meshItem.mesh->Name() + "_" + materialItem.material->Name();
}

// The 64-bit vertex count widens the product: 1,000 uses of 3,000,000 vertices give 3,000,000,000,
// which a 32-bit int could not hold.
int64_t TotalVertices(const MeshItem& meshItem, const MaterialItem& materialItem) {
  return materialItem.refCount * meshItem.vertexCount;
}

}  // namespace

KyrnGInstancingPreProccess::KyrnGInstancingPreProccess(GameObject& root) : rootObj(root) {}

// The first name must match exactly, the second only as a prefix, so any shader name that begins
// with it passes. Both comparisons are case-sensitive.
bool KyrnGInstancingPreProccess::IsGInstancingShader(const Shader& shader) {
  return shader.Name() == "Kyrn/KyrnStandardGrass" || shader.Name().starts_with("UjoStandard");
}

GameObject& KyrnGInstancingPreProccess::GetGo(const std::string& goName) {
  if (GameObject* found = GameObject::Find(fmt::format("{}/{}", SceneGroups::Main, goName))) return *found;
  const GameObject* main = GameObject::Find(SceneGroups::Main);
  return *Create<GameObject>(goName, main ? &main->GetTransform() : nullptr);
}

// Starts from nothing each time. Dropping the copy cache too means that a later `MoveTo` makes
// fresh material copies; the result lists stay as they are until `MoveTo` clears them.
void KyrnGInstancingPreProccess::Check(bool isShow) {
  getMatCount = 0;
  meshDic.clear();
  materialLightMapDic.clear();
  for (MeshRenderer* renderer : rootObj->GetComponentsInChildren<MeshRenderer>()) {
    Mesh* mesh = renderer->FindMesh();
    const Ref<Material> material = renderer->SharedMaterial();
    if (!mesh || !material) {
      Log::Info(mesh ? "material == null" + mesh->Name() : "mesh == null" + renderer->Name());
      continue;
    }
    MeshItem& meshItem = meshDic[mesh];
    // A null mesh marks an entry that the lookup has just inserted. The test must stay, since the
    // assignment replaces the whole item and would wipe the materials already gathered for this
    // mesh.
    if (!meshItem.mesh) meshItem = {.mesh = mesh, .meshSize = mesh->MemorySize(), .vertexCount = mesh->VertexCount()};
    MaterialItem& materialItem = meshItem.materialDic[material];
    materialItem.material = material;
    // Counts the pair's uses over all its lightmaps, while the buckets below split the same
    // objects by index.
    ++materialItem.refCount;
    const int lightMapIndex = renderer->LightmapIndex();
    LightMapItem& lightMapItem = materialItem.lightMapDic[lightMapIndex];
    lightMapItem.lightMapIndex = lightMapIndex;
    lightMapItem.renderObjList.emplace_back(renderer->GetGameObject());
  }
  if (!isShow) return;

  int type = 0;
  // The order of the headings must match the order of the conditions in `Show`, because `type`
  // simply counts along from 1 to 4.
  for (const std::string& heading :
       {fmt::format("{}Count 大的是", MaxCount), fmt::format("{}Size 大的是", MaxSize),
        std::string("Count Size 都大的是"), fmt::format("{}MaxVertexCount 大的是", MaxVertexCount)}) {
    Log::Info(heading);
    Show(++type);
  }
}

void KyrnGInstancingPreProccess::MoveTo(GameObject& gIGo) {
  listMesh.clear();
  listObjParent.clear();
  ForEachPair([&](const MeshItem& meshItem, const MaterialItem& materialItem) {
    // The limit applies to the pair, not to each lightmap: 12 uses with lightmap 0 and 9 with
    // lightmap 1 make 21, so at a limit of 20 both buckets become groups.
    if (materialItem.refCount < MaxCount) return;
    // A frequent pair with an unsuitable shader is reported, and its objects stay where they are,
    // still active.
    if (!CanBeInstanced(*materialItem.material)) {
      Log::Error("{}bigRefCount{} notGInstancing shader name is{}", meshItem.mesh->Name(), materialItem.refCount,
                 ShaderName(*materialItem.material));
      return;
    }
    for (const auto& [lightMapIndex, lightMapItem] : materialItem.lightMapDic) {
      MakeGroup(meshItem, materialItem, lightMapItem, gIGo);
    }
  });
}

void KyrnGInstancingPreProccess::MoveToNotBatch(GameObject& gIGo) const {
  ForEachPair([&](const MeshItem& meshItem, const MaterialItem& materialItem) {
    // Both conditions must hold: 10 uses of 3,000 vertices reach 30,000 and are gathered, but 10
    // uses of 1,500 reach only 15,000 and stay. The objects keep their active state, and one group
    // takes all lightmaps of the pair.
    if (materialItem.refCount >= rareBelow || TotalVertices(meshItem, materialItem) < MaxVertexCount) return;
    Transform& group = Create<GameObject>(PairName(meshItem, materialItem), &gIGo.GetTransform())->GetTransform();
    for (const auto& [lightMapIndex, lightMapItem] : materialItem.lightMapDic) {
      for (const Ref<GameObject>& object : lightMapItem.renderObjList) {
        if (object) object->GetTransform().SetParent(&group);
      }
    }
  });
}

// Counts every request, whether or not a copy exists, so that `ShowMatCount` can set requests
// against copies. `copy` refers to the cache slot itself, so assigning it stores the new material.
// The source must not be null.
Ref<Material> KyrnGInstancingPreProccess::GetMaterialLightMap(const Ref<Material>& srcMaterial, int lightMapIndex) {
  ++getMatCount;
  Ref<Material>& copy = materialLightMapDic[srcMaterial][lightMapIndex];
  if (!copy) copy = srcMaterial->Copy();
  return copy;
}

void KyrnGInstancingPreProccess::Show(int type) const {
  int reported = 0;
  ForEachPair([&](const MeshItem& meshItem, const MaterialItem& materialItem) {
    // Converting to double first keeps the fraction through both divisions: a mesh of 524,288
    // bytes used 12 times gives 6.00 MB, above the default limit of 5.
    const double megabytes = static_cast<double>(meshItem.meshSize) * materialItem.refCount / 1024 / 1024;
    const int64_t vertices = TotalVertices(meshItem, materialItem);
    // Strictly above the limit, whereas the size and vertex limits include their own value.
    const bool frequent = materialItem.refCount > MaxCount;
    const bool large = megabytes >= MaxSize;
    const std::array belongs{frequent, large, frequent && large, vertices >= MaxVertexCount};
    // `type` counts from 1 and the array from 0. A type outside 1 to 4 matches no pair, so only a
    // total of 0 is logged.
    if (type < 1 || type > std::ssize(belongs) || !belongs[type - 1]) return;

    // The error is an addition: the pair is still listed and counted below.
    if (type == 1 && !CanBeInstanced(*materialItem.material)) {
      Log::Error("bigCount notGInstancing shader name is{}", ShaderName(*materialItem.material));
    }
    Log::Info("mesh: {}  material: {} no is {} sum is {:.2f}mb sumVertexCount is {}", meshItem.mesh->Name(),
              materialItem.material->Name(), materialItem.refCount, megabytes, vertices);
    ++reported;
  });
  Log::Info("no. is {}", reported);
}

void KyrnGInstancingPreProccess::ShowMatCount() const {
  size_t copies = 0;
  for (const auto& [source, byLightmap] : materialLightMapDic) copies += byLightmap.size();
  Log::Info("realMat is {} getMatCount is{}", copies, getMatCount);
}

// Visitors use the mesh and the material without testing them, so they depend on this filter for
// entries whose asset has gone since `Check`.
void KyrnGInstancingPreProccess::ForEachPair(FunctionRef<void(const MeshItem&, const MaterialItem&)> visit) const {
  for (const auto& [mesh, meshItem] : meshDic) {
    for (const auto& [material, materialItem] : meshItem.materialDic) {
      if (mesh && material) visit(meshItem, materialItem);
    }
  }
}

void KyrnGInstancingPreProccess::MakeGroup(const MeshItem& meshItem, const MaterialItem& materialItem,
                                           const LightMapItem& lightMapItem, GameObject& gIGo) {
  const int lightMapIndex = lightMapItem.lightMapIndex;
  const auto group =
      Create<GameObject>(fmt::format("{}_{}", PairName(meshItem, materialItem), lightMapIndex), &gIGo.GetTransform());
  // Switched off before the component is added, so the group is already inactive while its
  // material and lightmap are being filled in.
  group->SetActive(false);
  auto& instancing = group->AddComponent<GInstancing>();
  // Groups of different meshes with the same source and lightmap index get the same copy.
  // Instancing is switched on for that copy, not for the source.
  instancing.material = GetMaterialLightMap(materialItem.material, lightMapIndex);
  instancing.material->SetInstancing(true);
  instancing.lightmapTexture = LightmapOrReport(lightMapIndex, *meshItem.mesh);

  for (const Ref<GameObject>& object : lightMapItem.renderObjList) {
    MeshRenderer* renderer = object ? object->GetComponent<MeshRenderer>() : nullptr;
    if (!renderer) continue;
    object->SetActive(false);
    object->GetTransform().SetParent(&group->GetTransform());
    // Both lists grow together, so that entry i of `listObjParent` is the group of entry i of
    // `listMesh`. An object that has gone or lost its renderer enters neither.
    listMesh.emplace_back(renderer);
    listObjParent.push_back(group);
  }
}

}  // namespace Halcyra::KyrnGame::Code
