/*
 * Turns a glTF file into engine assets and a template of its scene, steered by the import's
 * options. The constructor walks the nodes first and then reads textures, materials, meshes and
 * clips in this order, because materials take the finished textures and clips need the node paths.
 * BuildTemplate works from what the constructor stored: it creates and places all nodes before it
 * adds a renderer, since a skin may name joints anywhere in the tree. Nodes go by their index in
 * the file throughout, with -1 for the template's root.
 */
#include "engine/models/Model.h"

#include <tiny_gltf.h>

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/bundles/Importer.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture2D.h"
#include "engine/models/GltfClips.h"
#include "engine/models/GltfMaterials.h"
#include "engine/models/GltfMeshes.h"
#include "engine/reflect/Stored.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Vell {
namespace {

// Bounds the recursion of CollectNodes, so that a long chain of nodes ends in an error and not in
// an exhausted stack. The depth is checked even for an empty list of children, so nodes can be 256
// levels deep, from depth 0 to 255.
constexpr int deepestNode = 256;

// Components that the file leaves out keep those of `value`, so an empty list gives the default
// unchanged.
GltfFile::Element ToElement(const std::vector<double>& numbers, GltfFile::Element value) {
  for (size_t i = 0; i < numbers.size(); ++i) At(value, i) = static_cast<float>(numbers[i]);
  return value;
}

void Place(Transform& transform, const tinygltf::Node& node) {
  // A node has either a matrix or separate parts, and the matrix is empty when the file gives
  // none. It is split up because a transform is set by position, rotation and scale.
  if (node.matrix.size() == 16) {
    const Matrix4x4 matrix = MirrorMatrix(node.matrix.data());
    transform.SetLocalPosition(matrix.Position());
    transform.SetLocalRotation(matrix.Rotation());
    transform.SetLocalScale(matrix.LossyScale());
    return;
  }
  const GltfFile::Element scale = ToElement(node.scale, {1, 1, 1});
  transform.SetLocalPosition(MirrorVector(ToElement(node.translation, {})));
  transform.SetLocalRotation(MirrorRotation(ToElement(node.rotation, {0, 0, 0, 1})));
  // The scale needs no mirroring: turning an axis round does not change how far things stretch
  // along it.
  transform.SetLocalScale({scale[0], scale[1], scale[2]});
}

}  // namespace

Model::Model(Import& import) : import(import), options(import.Options()), file(import) {
  // A misspelt option stops the import instead of going unnoticed.
  for (const Json::Member& option : options.Members()) {
    if (option.first != "clips" && option.first != "materials" && option.first != "play") {
      throw Error("a model has no option \"{}\"", option.first);
    }
  }
  // The default scene is negative when the file names none, and the first is taken then. Without
  // any scene the assets are still read, and the template is a bare root.
  if (!file->scenes.empty()) CollectNodes(At(file->scenes, std::max(file->defaultScene, 0)).nodes, -1, 0);
  ReadParts<Texture2D>(file->textures, "Texture", [this](const auto& each) { return ReadGltfTexture(file, each); });
  ReadParts<Material>(file->materials, "Material",
                      [this](const auto& each) { return ReadGltfMaterial(each, Parts<Texture2D>()); });
  ReadParts<Mesh>(file->meshes, "Mesh", [this](const auto& each) { return ReadMesh(each); });
  ReadParts<AnimationClip>(file->animations, "Clip", [this](const auto& each) { return ReadClip(each); });
}

void Model::CollectNodes(const std::vector<int>& indices, int parent, int depth) {
  if (depth > deepestNode) throw Error("the nodes are nested too deeply");
  // Names are unique among siblings only, which is enough for each path to lead to one node.
  UniqueNames siblings;
  for (const int index : indices) {
    const tinygltf::Node& node = At(file->nodes, index);
    // This also ends cycles, because a node gets its path before its children are visited.
    if (nodePaths.contains(index)) throw Error("node {} has more than one parent", index);
    const std::string name = siblings.Take(node.name, "Node", index);
    // A node "Arm" below a top node "Body" gets "Body/Arm"; the template's root does not appear in
    // the path.
    nodePaths[index] = parent < 0 ? name : nodePaths[parent] + "/" + name;
    // Entering a node before its children gives the order that BuildTemplate relies on to find
    // each parent's transform.
    nodes.push_back({index, parent, name});
    CollectNodes(node.children, index, depth + 1);
  }
}

template <class T, class Source, class Read>
void Model::ReadParts(const std::vector<Source>& sources, std::string_view kind, const Read& read) {
  UniqueNames names;
  auto& list = std::get<std::vector<Ref<T>>>(parts);
  for (const Source& source : sources) {
    // One part is added in each turn, so the size of the list is also the index of the source.
    const std::string name = names.Take(source.name, kind, list.size());
    const Ref<T> asset = read(source);
    asset->SetName(name);
    list.push_back(import.Provide(name, asset));
  }
}

Ref<Mesh> Model::ReadMesh(const tinygltf::Mesh& source) const {
  Ref<Mesh> mesh = ReadGltfMesh(file, source);
  const auto user = std::ranges::find_if(file->nodes, [&](const tinygltf::Node& node) {
    // The pointer difference is the mesh's index, so `source` must be an element of the file's own
    // list, as it is when ReadParts passes it on.
    return node.skin >= 0 && node.mesh == &source - file->meshes.data();
  });
  if (user != file->nodes.end()) mesh->SetBindPoses(BindPoses(user->skin));
  return mesh;
}

std::vector<Matrix4x4> Model::BindPoses(int index) const {
  const tinygltf::Skin& skin = At(file->skins, index);
  std::vector<Matrix4x4> poses;
  if (skin.inverseBindMatrices >= 0) poses = file.Matrices(skin.inverseBindMatrices);
  // Leaves exactly one pose for each joint: missing ones are filled with default matrices and
  // surplus ones are dropped.
  poses.resize(skin.joints.size());
  return poses;
}

Ref<AnimationClip> Model::ReadClip(const tinygltf::Animation& source) const {
  Ref<AnimationClip> clip = ReadGltfClip(file, source, nodePaths);
  // The settings are looked up by the name in the file, not by the unique part name, so clips of
  // the same name share them.
  if (const Json* fields = options["clips"].Find(source.name)) {
    LoadFields(TypeOf<AnimationClip>(), clip.Get(), *fields, import.Context());
    clip->OnLoaded();
  }
  return clip;
}

Ref<GameObject> Model::BuildTemplate() const {
  Owned<GameObject> root = Create<GameObject>(import.Name(), GameObject::AsTemplate());
  // With the root entered under -1, top nodes find their parent in the same way as all others.
  Transforms transforms{{-1, &root->GetTransform()}};
  for (const Node& node : nodes) {
    transforms[node.index] = &Create<GameObject>(node.name, transforms[node.parent])->GetTransform();
    Place(*transforms[node.index], file->nodes[node.index]);
  }
  for (const Node& node : nodes) {
    const tinygltf::Node& source = file->nodes[node.index];
    if (source.mesh >= 0) AddRenderer(source, transforms[node.index]->GetGameObject(), transforms);
  }
  if (!Parts<AnimationClip>().empty()) AddClipPlayer(*root);
  return root.Release();
}

void Model::AddRenderer(const tinygltf::Node& node, GameObject& object, const Transforms& transforms) const {
  Ref<Mesh> mesh = At(Parts<Mesh>(), node.mesh);
  std::vector<Ref<Material>> materials;
  // One material for each primitive, in order, so that material `i` belongs to sub-mesh `i`.
  for (const tinygltf::Primitive& primitive : file->meshes[node.mesh].primitives) {
    const Ref<Material> own =
        primitive.material < 0 ? ReadGltfMaterial({}, {}) : At(Parts<Material>(), primitive.material);
    const Json* replacement = options["materials"].Find(own->Name());
    materials.push_back(replacement ? LoadAs<Ref<Material>>(*replacement, import.Context()) : own);
  }
  if (node.skin < 0) {
    object.AddComponent<MeshFilter>().SetSharedMesh(mesh);
    object.AddComponent<MeshRenderer>().SetSharedMaterials(materials);
    return;
  }

  // A mesh that several skins share has the bind poses of the first.
  if (const std::vector<Matrix4x4> poses = BindPoses(node.skin); poses != mesh->BindPoses()) {
    // The copy keeps the new bind poses away from the shared part, which other nodes may use with
    // the first skin.
    mesh = Instantiate(mesh);
    mesh->SetBindPoses(poses);
  }
  std::vector<Ref<Transform>> bones;
  // The bones keep the order of the skin's joints, because bind pose `i` belongs to joint `i`.
  for (const int joint : file->skins[node.skin].joints) {
    if (!nodePaths.contains(joint)) throw Error("joint {} is not in the scene", joint);
    bones.emplace_back(transforms.at(joint));
  }
  auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
  renderer.SetSharedMesh(mesh);
  renderer.SetSharedMaterials(materials);
  renderer.SetBones(bones);
  if (!bones.empty()) renderer.SetRootBone(bones.front());
}

void Model::AddClipPlayer(GameObject& root) const {
  const std::vector<Ref<AnimationClip>>& clips = Parts<AnimationClip>();
  const Json* play = options.Find("play");
  // Without a "play" option the first clip matches. As the caller makes sure that there are clips,
  // the search fails only when "play" is given, so `play` is not null in the error below.
  const auto first =
      std::ranges::find_if(clips, [&](const auto& clip) { return !play || clip->Name() == play->AsText(); });
  if (first == clips.end()) throw Error("the model has no clip \"{}\" to play", play->AsText());

  auto& player = root.AddComponent<ClipPlayer>();
  player.SetClips(clips);
  player.SetClip(*first);
  // Without the option the first clip is still chosen, but it does not start by itself.
  player.SetPlaysAutomatically(play != nullptr);
}

}  // namespace Vell
