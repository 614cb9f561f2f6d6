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
namespace KyrnGame::Code {

/// Sorts the mesh renderers below an object by mesh, material and lightmap, and turns the much repeated ones into
/// `GInstancing` groups.
class KyrnGInstancingPreProccess {
 public:
  /// The objects of one mesh with one material and one lightmap, in order.
  struct LightMapItem {
    int lightMapIndex = -1;
    std::vector<Vell::Ref<Vell::GameObject>> renderObjList;
  };

  /// The uses of one mesh with one material.
  struct MaterialItem {
    Vell::Ref<Vell::Material> material;
    int refCount = 0;
    Vell::OrderedMap<int, LightMapItem> lightMapDic;
  };

  /// The uses of one mesh.
  struct MeshItem {
    Vell::Ref<Vell::Mesh> mesh;
    int64_t meshSize = 0;  ///< Bytes in memory.
    int64_t vertexCount = 0;
    Vell::OrderedMap<Vell::Ref<Vell::Material>, MaterialItem> materialDic;
  };

  explicit KyrnGInstancingPreProccess(Vell::GameObject& root);

  /// Whether the shader is one of those made for instanced scenery.
  static bool IsGInstancingShader(const Vell::Shader& shader);
  /// The child of "Main" with that name, made when missing.
  static Vell::GameObject& GetGo(const std::string& goName);

  /// Sorts the active renderers; with `isShow` it logs all four reports.
  void Check(bool isShow);
  /// Makes an inactive group below `gIGo` for each lightmap of each pair that is used `MaxCount` times, and moves
  /// the pair's objects into them, inactive too.
  void MoveTo(Vell::GameObject& gIGo);
  /// Gathers the objects of the pairs that are rare but heavy below `gIGo`.
  void MoveToNotBatch(Vell::GameObject& gIGo) const;
  /// The one copy of a material for a lightmap.
  Vell::Ref<Vell::Material> GetMaterialLightMap(const Vell::Ref<Vell::Material>& srcMaterial, int lightMapIndex);

  /// Logs the pairs that are frequent (1), large in memory (2), both (3), or many vertices in all (4).
  void Show(int type) const;
  void ShowMatCount() const;

  /// In order of first appearance.
  const Vell::OrderedMap<Vell::Ref<Vell::Mesh>, MeshItem>& Meshes() const { return meshDic; }

  int MaxCount = 20;
  float MaxSize = 5;  ///< In megabytes.
  int64_t MaxVertexCount = 20000;
  /// What `MoveTo` moved, and each one's group.
  std::vector<Vell::Ref<Vell::MeshRenderer>> listMesh;
  std::vector<Vell::Ref<Vell::GameObject>> listObjParent;

 private:
  /// In order of first appearance, without those whose mesh or material has gone.
  void ForEachPair(Vell::FunctionRef<void(const MeshItem&, const MaterialItem&)> visit) const;
  void MakeGroup(const MeshItem& meshItem, const MaterialItem& materialItem, const LightMapItem& lightMapItem,
                 Vell::GameObject& gIGo);

  Vell::Ref<Vell::GameObject> rootObj;
  Vell::OrderedMap<Vell::Ref<Vell::Mesh>, MeshItem> meshDic;
  Vell::OrderedMap<Vell::Ref<Vell::Material>, Vell::OrderedMap<int, Vell::Ref<Vell::Material>>> materialLightMapDic;
  int getMatCount = 0;
};

}  // namespace KyrnGame::Code

using KyrnGame::Code::KyrnGInstancingPreProccess;

}  // namespace Halcyra
