#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/Json.h"
#include "engine/models/GltfFile.h"
#include "engine/object/Ref.h"

namespace Vell {

class AnimationClip;
class GameObject;
class Material;
class Mesh;
class Texture2D;
class Transform;

/// The assets of a glTF file. Reading it enters them all as the file's parts; docs/animation.md has the options.
class Model {
 public:
  /// Throws for a malformed file.
  explicit Model(Import& import);

  /// The textures, materials, meshes or clips, in the file's order and each under its part's name.
  template <class T>
  const std::vector<Ref<T>>& Parts() const {
    return std::get<std::vector<Ref<T>>>(parts);
  }

  /// A template with the nodes of the file's scene below its root.
  Ref<GameObject> BuildTemplate() const;

 private:
  /// A node of the scene; its parent comes before it.
  struct Node {
    int index;
    int parent;  ///< -1 for the template's root.
    std::string name;
  };
  using Transforms = std::map<int, Transform*>;

  void CollectNodes(const std::vector<int>& indices, int parent, int depth);
  template <class T, class Source, class Read>
  void ReadParts(const std::vector<Source>& sources, std::string_view kind, const Read& read);
  Ref<Mesh> ReadMesh(const tinygltf::Mesh& source) const;
  Ref<AnimationClip> ReadClip(const tinygltf::Animation& source) const;
  std::vector<Matrix4x4> BindPoses(int skin) const;

  void AddRenderer(const tinygltf::Node& node, GameObject& object, const Transforms& transforms) const;
  void AddClipPlayer(GameObject& root) const;

  Import& import;
  Json options;
  GltfFile file;
  std::vector<Node> nodes;
  std::map<int, std::string> nodePaths;
  std::tuple<std::vector<Ref<Texture2D>>, std::vector<Ref<Material>>, std::vector<Ref<Mesh>>,
             std::vector<Ref<AnimationClip>>>
      parts;
};

}  // namespace Vell
