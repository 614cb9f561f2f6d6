/*
 * Binds separately made skinned parts to one skeleton by bone name, then merges them into one mesh
 * that wears one atlas. Parts are collected first; `Bind` turns the skeleton into a name table and
 * rebinds the parts, and the merge reads that table and the rebound bones, so it must come after.
 * The merge gathers the usable parts into one list, and its weights, geometry, textures and
 * texture coordinates all follow that list's order. The order of the bone table likewise fixes the
 * bone indices and bind poses of the merged mesh.
 */
#include "actors/skins/SkinnedMeshBinder.h"

#include <algorithm>

#include "actors/skins/TextureCombiner.h"
#include "core/logging/LogSystem.h"
#include "engine/base/Error.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Halcyra {

using namespace Vell;

namespace {

const Logger& BinderLog() { return LogSystem::GetLogger("SkinnedMeshBinder"); }

using BoneTable = OrderedMap<std::string, Ref<Transform>>;

void AddBones(BoneTable& table, Transform& bone) {
  // `try_emplace` leaves an existing entry alone and reports it, so a repeated name throws instead
  // of quietly binding parts to whichever bone came first.
  if (!table.try_emplace(bone.Name(), &bone).second) {
    throw Error(fmt::format("The bone name {} is used more than once under the root.", bone.Name()));
  }
  // A parent goes in before its children, which gives the depth-first order that later becomes the
  // merged mesh's bone numbering.
  for (Transform* child : bone.Children()) AddBones(table, *child);
}

/// A part as it goes into the merged mesh.
struct Piece {
  // Points into `combineItems`, so the list must not grow or shrink while pieces are in use.
  const SkinnedMeshBinder::CombineItem* item = nullptr;
  Matrix4x4 placement;
  // Nil for a part without a 2D main texture; such a part is still merged but takes no rectangle
  // of the atlas.
  Ref<Texture2D> texture;
};

/// Where a part goes: at its root's namesake in the skeleton, turned like its renderer; else where the renderer is.
/// Empty, with the error logged, when the skeleton has no such bone.
std::optional<Matrix4x4> Placement(const SkinnedMeshBinder::CombineItem& item, const BoneTable& bones) {
  const Transform& renderer = item.Renderer->GetTransform();
  // Only a root that was never set falls back to the renderer's own place. One that is set but no
  // longer resolves goes through the lookup below, under an empty name.
  if (!item.Root.IsSet()) return renderer.LocalToWorld();
  const std::string name = item.Root ? item.Root->Name() : std::string();
  const auto found = bones.find(name);
  if (found == bones.end() || !found->second) {
    BinderLog().LogError("The bone {0} is not existed.", name);
    return std::nullopt;
  }
  // The position comes from the skeleton's bone and the rotation from the renderer. The scale is
  // fixed at one, so a renderer's own scale counts only on the path without a root.
  return Matrix4x4::TRS(found->second->Position(), renderer.Rotation(), Vector3::One);
}

/// The part's weights, each bone index now counting in the combined list. A bone outside it gets index 0 and no
/// weight; a mesh without weights gets such empty ones, so that the list stays as long as the vertices.
void AppendWeights(std::vector<BoneWeight>& combined, const SkinnedMeshRenderer& renderer,
                   const std::vector<Ref<Transform>>& boneList) {
  const Mesh& mesh = *renderer.SharedMesh();
  const std::vector<Ref<Transform>>& bones = renderer.Bones();
  const std::vector<BoneWeight>& weights = mesh.BoneWeights();
  // Weights belong to vertices by position in the list. Adding nothing here would shift the
  // weights of every later part onto the wrong vertices.
  if (weights.size() != mesh.Vertices().size()) {
    combined.resize(combined.size() + mesh.Vertices().size());
    return;
  }
  // Each weight is a copy, so the part's shared mesh keeps its own indices. Example: with part
  // bones [Hip, Arm] and a combined list [Root, Hip, Spine, Arm], index 1 means Arm and becomes 3.
  for (BoneWeight weight : weights) {
    for (size_t i = 0; i < weight.bones.size(); ++i) {
      // A negative index turns into a huge unsigned number, so the single range test below rejects
      // it too.
      const auto index = static_cast<size_t>(weight.bones[i]);
      // The match is by transform, not by name: it works on the bones that `Bind` gave the
      // renderer, and a part still on bones of its own loses its weights here.
      const auto place =
          index < bones.size() && bones[index] ? std::ranges::find(boneList, bones[index]) : boneList.end();
      if (place == boneList.end()) {
        weight.bones[i] = 0;
        weight.weights[i] = 0;
      } else {
        weight.bones[i] = static_cast<int>(place - boneList.begin());
      }
    }
    combined.push_back(weight);
  }
}

}  // namespace

void SkinnedMeshBinder::AddRenderer(const Ref<SkinnedMeshRenderer>& renderer, const std::vector<Ref<Transform>>& bones,
                                    const Ref<Transform>& root) {
  combineItems.push_back({.Renderer = renderer, .Bones = bones, .Root = root});
}

void SkinnedMeshBinder::AddRenderer(const Ref<SkinnedMeshRenderer>& renderer, const Ref<Transform>& root) {
  // The bones are copied as they are now, so later changes to the renderer do not alter the names
  // looked up. A nil renderer is still listed, with no bones, and is skipped by both later steps.
  AddRenderer(renderer, renderer ? renderer->Bones() : std::vector<Ref<Transform>>(), root);
}

void SkinnedMeshBinder::Bind(Transform& rootBone) {
  // Built aside and moved in when complete, so a duplicate name throws with the former table and
  // all parts untouched.
  BoneTable table;
  AddBones(table, rootBone);
  boneTable = std::move(table);

  for (const CombineItem& item : combineItems) {
    if (!item.Renderer) continue;
    // The array keeps the length and order of the part's own bones, because the mesh's weights
    // refer to bones by position; a bone that is not found must leave a hole rather than close the
    // gap.
    std::vector<Ref<Transform>> bones(item.Bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
      const std::string name = item.Bones[i] ? item.Bones[i]->Name() : std::string();
      const auto found = boneTable->find(name);
      if (item.Bones[i] && found != boneTable->end()) {
        bones[i] = found->second;
      } else {
        BinderLog().LogWarning("Can not find the bone: " + name);
      }
    }
    item.Renderer->SetBones(bones);
    item.Renderer->SetRootBone(&rootBone);
  }
}

SkinnedMeshRenderer& SkinnedMeshBinder::CombineSkinedMeshes(GameObject& target) {
  if (!boneTable) throw Error("The parts must be bound to a skeleton before they are combined.");

  // Everything is checked before anything is destroyed or added.
  std::vector<Piece> pieces;
  Ref<Material> source;
  std::vector<Ref<Texture2D>> textures;
  for (const CombineItem& item : combineItems) {
    // Parts dropped here or for want of a placement never enter `pieces`, so their objects are not
    // destroyed at the end.
    if (!item.Renderer || !item.Renderer->SharedMesh()) continue;
    const std::optional<Matrix4x4> placement = Placement(item, *boneTable);
    if (!placement) continue;
    // Added before the material is looked at, so that an untextured part still brings its geometry
    // and weights.
    Piece& piece = pieces.emplace_back(Piece{.item = &item, .placement = *placement, .texture = {}});
    const Ref<Material> material = item.Renderer->SharedMaterial();
    if (!material || !material->MainTexture()) continue;
    if (!source) source = material;
    piece.texture = material->MainTexture().As<Texture2D>();
    // One entry for each textured piece, repeats included, so that the rectangles can later be
    // handed out by simple counting.
    if (piece.texture) textures.push_back(piece.texture);
  }
  if (!source || textures.empty()) {
    throw Error("The skinned meshes cannot be combined: no part has a material with a 2D main texture.");
  }

  std::vector<Ref<Transform>> boneList;
  for (const auto& [name, bone] : *boneTable) boneList.push_back(bone);

  std::vector<BoneWeight> weights;
  std::vector<MeshPiece> meshPieces;
  for (const Piece& piece : pieces) {
    // The weights and the mesh pieces must be added in the same order, since the merged vertices
    // follow the pieces.
    AppendWeights(weights, *piece.item->Renderer, boneList);
    meshPieces.push_back({.mesh = piece.item->Renderer->SharedMesh(), .subMesh = -1, .transform = piece.placement});
  }
  std::vector<Matrix4x4> bindPoses;
  // The pieces are placed in world space, so each bone's world-to-local matrix at this moment is
  // its bind pose; the skeleton must stand as the parts were placed. A bone gone since `Bind` gets
  // the identity, which keeps the later indices in step.
  for (const Ref<Transform>& bone : boneList) bindPoses.push_back(bone ? bone->WorldToLocal() : Matrix4x4::Identity);

  const auto [atlas, rects] = TextureCombiner::Instance().Combine(textures);

  const Ref<Mesh> mesh = Mesh::New();
  mesh->SetName("Combined Skin Mesh");
  mesh->SetHideFlags(HideFlags::DontSave);
  mesh->Combine(meshPieces);

  // Each part's coordinates move into its own texture's place; a part without a texture keeps its own.
  std::vector<Vector2> uvs = mesh->Uvs2(0);
  size_t start = 0;
  size_t rect = 0;
  for (const Piece& piece : pieces) {
    const size_t count = piece.item->Renderer->SharedMesh()->Vertices().size();
    if (piece.texture) {
      const Rect& place = rects[rect++];
      // The bound also covers a merged mesh with fewer coordinates than vertices. Example: in a
      // place with x 0.5, y 0, width 0.5 and height 1, the coordinate (0.2, 0.4) becomes (0.6,
      // 0.4).
      for (size_t v = start; v < std::min(start + count, uvs.size()); ++v) {
        uvs[v] = {uvs[v].x * place.width + place.x, uvs[v].y * place.height + place.y};
      }
    }
    // Advances for untextured pieces as well, while `rect` moves only for textured ones.
    start += count;
  }

  // A copy, so that setting the atlas does not change the material that the source part shares
  // with others.
  const Ref<Material> material = source->Copy();
  material->SetMainTexture(atlas);
  mesh->SetUvs(0, uvs);
  mesh->SetBoneWeights(weights);
  mesh->SetBindPoses(bindPoses);
  mesh->RecalculateBounds();

  // Comes last of the steps that read the parts, whose meshes and renderers are used up to here.
  // The entries stay in `combineItems`.
  for (const Piece& piece : pieces) Destroy(piece.item->Renderer->GetGameObject());

  auto& combined = target.AddComponent<SkinnedMeshRenderer>();
  combined.SetSharedMesh(mesh);
  combined.SetSharedMaterial(material);
  // Must be the very list that the weights' indices and the bind poses were made from.
  combined.SetBones(boneList);
  return combined;
}

void SkinnedMeshBinder::CombineItem::Describe(TypeBuilder<CombineItem>& type) {
  type.ScriptName("SkinnedMeshBinder.CombineItem")
      .PublicField("Renderer", &CombineItem::Renderer)
      .PublicField("Bones", &CombineItem::Bones)
      .PublicField("Root", &CombineItem::Root);
}

void SkinnedMeshBinder::Describe(TypeBuilder<SkinnedMeshBinder>& type) {
  using Self = SkinnedMeshBinder;
  // The casts choose between the two `AddRenderer` overloads, whose bare address would be
  // ambiguous.
  type.Constructor<>()
      .Method("AddRenderer",
              static_cast<void (Self::*)(const Ref<SkinnedMeshRenderer>&, const std::vector<Ref<Transform>>&,
                                         const Ref<Transform>&)>(&Self::AddRenderer))
      .Method("AddRenderer",
              static_cast<void (Self::*)(const Ref<SkinnedMeshRenderer>&, const Ref<Transform>&)>(&Self::AddRenderer))
      .Method("Bind", &Self::Bind)
      .Method("CombineSkinedMeshes", &Self::CombineSkinedMeshes)
      .Property("Items", &Self::Items);
}

}  // namespace Halcyra
