#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"
#include "engine/object/Ref.h"

namespace Vell {
class GameObject;
class Material;
class Mesh;
class MeshRenderer;
class Shader;
}  // namespace Vell

namespace Halcyra {

/// Sorts the mesh renderers below an object by mesh, material and lightmap, and turns the much repeated ones into
/// `GInstancing` groups.
class KyrnGInstancingPreProccess {
 public:
  explicit KyrnGInstancingPreProccess(Vell::GameObject& root);

  /// Whether the shader is one of those made for instanced scenery.
  static bool IsGInstancingShader(const Vell::Shader& shader);
  /// The child of "Main" with that name, made when missing.
  static Vell::GameObject& GetGo(const std::string& goName);

  /// Sorts the active renderers; with `isShow` it logs all four reports.
  void Check(bool isShow);
  /// Makes an inactive group below `holder` for each lightmap of each pair that is used `MaxCount` times, and moves
  /// the pair's objects into them, inactive too.
  void MoveTo(Vell::GameObject& holder);
  /// Gathers the objects of the pairs that are rare but heavy below `holder`.
  void MoveToNotBatch(Vell::GameObject& holder) const;
  /// The one copy of a material for a lightmap.
  Vell::Ref<Vell::Material> GetMaterialLightMap(const Vell::Ref<Vell::Material>& srcMaterial, int lightMapIndex);

  /// Logs the pairs that are frequent (1), large in memory (2), both (3), or many vertices in all (4).
  void Show(int type) const;
  void ShowMatCount() const;

  int MaxCount = 20;
  float MaxSize = 5;  ///< In megabytes.
  int64_t MaxVertexCount = 20000;
  /// What `MoveTo` moved, and each one's group.
  std::vector<Vell::Ref<Vell::MeshRenderer>> listMesh;
  std::vector<Vell::Ref<Vell::GameObject>> listObjParent;

 private:
  using Renderers = std::vector<Vell::Ref<Vell::MeshRenderer>>;

  /// The uses of one mesh with one material.
  struct Pair {
    std::string Name() const;
    int64_t TotalVertices() const;

    Vell::Ref<Vell::Mesh> mesh;
    Vell::Ref<Vell::Material> material;
    int refCount = 0;
    Vell::OrderedMap<int, Renderers> lightMapDic;
  };

  /// In order of first appearance, without those whose mesh or material has gone.
  void ForEachPair(Vell::FunctionRef<void(const Pair&)> visit) const;
  void MakeGroup(const Pair& pair, int lightMapIndex, const Renderers& renderers, Vell::GameObject& holder);

  Vell::Ref<Vell::GameObject> rootObj;
  Vell::OrderedMap<Vell::Ref<Vell::Mesh>, Vell::OrderedMap<Vell::Ref<Vell::Material>, Pair>> meshDic;
  Vell::OrderedMap<Vell::Ref<Vell::Material>, Vell::OrderedMap<int, Vell::Ref<Vell::Material>>> materialLightMapDic;
  int getMatCount = 0;
};

}  // namespace Halcyra
