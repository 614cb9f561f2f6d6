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

namespace Halcyra {

using namespace Vell;

namespace {

constexpr int rareBelow = 20;

std::string ShaderName(const Material& material) { return material.GetShader() ? material.GetShader()->Name() : ""; }

bool CanBeInstanced(const Material& material) {
  return material.GetShader() && KyrnGInstancingPreProccess::IsGInstancingShader(*material.GetShader());
}

Ref<Texture2D> LightmapOrReport(int index, const Mesh& mesh) {
  const std::vector<Ref<Texture2D>>& lightmaps = RenderSettings::Current().lightmaps;
  if (index >= 0 && index < std::ssize(lightmaps)) return lightmaps[index];
  Log::Error(index == -1 ? "lightMapIndex == -1" + mesh.Name() : "no lightMap");
  return nullptr;
}

}  // namespace

KyrnGInstancingPreProccess::KyrnGInstancingPreProccess(GameObject& root) : rootObj(root) {}

bool KyrnGInstancingPreProccess::IsGInstancingShader(const Shader& shader) {
  return shader.Name() == "Kyrn/KyrnStandardGrass" || shader.Name().starts_with("UjoStandard");
}

GameObject& KyrnGInstancingPreProccess::GetGo(const std::string& goName) {
  if (GameObject* found = GameObject::Find(fmt::format("{}/{}", SceneGroups::Main, goName))) return *found;
  const GameObject* main = GameObject::Find(SceneGroups::Main);
  return *Create<GameObject>(goName, main ? &main->GetTransform() : nullptr);
}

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
    Pair& pair = meshDic[mesh][material];
    pair.mesh = mesh;
    pair.material = material;
    ++pair.refCount;
    pair.lightMapDic[renderer->LightmapIndex()].emplace_back(renderer);
  }
  if (!isShow) return;

  int type = 0;
  for (const std::string& heading :
       {fmt::format("{}Count 大的是", MaxCount), fmt::format("{}Size 大的是", MaxSize),
        std::string("Count Size 都大的是"), fmt::format("{}MaxVertexCount 大的是", MaxVertexCount)}) {
    Log::Info(heading);
    Show(++type);
  }
}

void KyrnGInstancingPreProccess::MoveTo(GameObject& holder) {
  listMesh.clear();
  listObjParent.clear();
  ForEachPair([&](const Pair& pair) {
    if (pair.refCount < MaxCount) return;
    if (!CanBeInstanced(*pair.material)) {
      Log::Error("{}bigRefCount{} notGInstancing shader name is{}", pair.mesh->Name(), pair.refCount,
                 ShaderName(*pair.material));
      return;
    }
    for (const auto& [lightMapIndex, renderers] : pair.lightMapDic) MakeGroup(pair, lightMapIndex, renderers, holder);
  });
}

void KyrnGInstancingPreProccess::MoveToNotBatch(GameObject& holder) const {
  ForEachPair([&](const Pair& pair) {
    if (pair.refCount >= rareBelow || pair.TotalVertices() < MaxVertexCount) return;
    Transform& group = Create<GameObject>(pair.Name(), &holder.GetTransform())->GetTransform();
    for (const auto& [lightMapIndex, renderers] : pair.lightMapDic) {
      for (const Ref<MeshRenderer>& renderer : renderers) {
        if (renderer) renderer->GetTransform().SetParent(&group);
      }
    }
  });
}

Ref<Material> KyrnGInstancingPreProccess::GetMaterialLightMap(const Ref<Material>& srcMaterial, int lightMapIndex) {
  ++getMatCount;
  Ref<Material>& copy = materialLightMapDic[srcMaterial][lightMapIndex];
  if (!copy) copy = srcMaterial->Copy();
  return copy;
}

void KyrnGInstancingPreProccess::Show(int type) const {
  int reported = 0;
  ForEachPair([&](const Pair& pair) {
    const double megabytes = static_cast<double>(pair.mesh->MemorySize()) * pair.refCount / 1024 / 1024;
    const bool frequent = pair.refCount > MaxCount;
    const bool large = megabytes >= MaxSize;
    const std::array belongs{frequent, large, frequent && large, pair.TotalVertices() >= MaxVertexCount};
    if (type < 1 || type > std::ssize(belongs) || !belongs[type - 1]) return;

    if (type == 1 && !CanBeInstanced(*pair.material)) {
      Log::Error("bigCount notGInstancing shader name is{}", ShaderName(*pair.material));
    }
    Log::Info("mesh: {}  material: {} no is {} sum is {:.2f}mb sumVertexCount is {}", pair.mesh->Name(),
              pair.material->Name(), pair.refCount, megabytes, pair.TotalVertices());
    ++reported;
  });
  Log::Info("no. is {}", reported);
}

void KyrnGInstancingPreProccess::ShowMatCount() const {
  size_t copies = 0;
  for (const auto& [source, byLightmap] : materialLightMapDic) copies += byLightmap.size();
  Log::Info("realMat is {} getMatCount is{}", copies, getMatCount);
}

std::string KyrnGInstancingPreProccess::Pair::Name() const { return mesh->Name() + "_" + material->Name(); }

int64_t KyrnGInstancingPreProccess::Pair::TotalVertices() const { return int64_t{refCount} * mesh->VertexCount(); }

void KyrnGInstancingPreProccess::ForEachPair(FunctionRef<void(const Pair&)> visit) const {
  for (const auto& [mesh, pairs] : meshDic) {
    for (const auto& [material, pair] : pairs) {
      if (mesh && material) visit(pair);
    }
  }
}

void KyrnGInstancingPreProccess::MakeGroup(const Pair& pair, int lightMapIndex, const Renderers& renderers,
                                           GameObject& holder) {
  const auto group = Create<GameObject>(fmt::format("{}_{}", pair.Name(), lightMapIndex), &holder.GetTransform());
  group->SetActive(false);
  auto& instancing = group->AddComponent<GInstancing>();
  instancing.material = GetMaterialLightMap(pair.material, lightMapIndex);
  instancing.material->SetInstancing(true);
  instancing.lightmapTexture = LightmapOrReport(lightMapIndex, *pair.mesh);

  for (const Ref<MeshRenderer>& renderer : renderers) {
    if (!renderer) continue;
    renderer->GetGameObject().SetActive(false);
    renderer->GetTransform().SetParent(&group->GetTransform());
    listMesh.push_back(renderer);
    listObjParent.push_back(group);
  }
}

}  // namespace Halcyra
