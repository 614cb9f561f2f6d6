#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Matrix4x4.h"
#include "engine/base/Quaternion.h"

namespace tinygltf {
class Model;
class Node;
struct Accessor;
struct Animation;
struct Material;
struct Mesh;
struct Texture;
}  // namespace tinygltf

namespace Vell {

class Import;

/// A parsed .gltf or .glb file, with checked access to its arrays.
class GltfFile {
 public:
  using Element = std::array<float, 4>;

  /// Throws for a malformed file. Pictures stay encoded.
  explicit GltfFile(const Import& import);
  ~GltfFile();

  const tinygltf::Model* operator->() const { return model.get(); }

  /// An accessor's elements of up to four numbers; those that it lacks are as in (0, 0, 0, 1).
  std::vector<Element> Elements(int accessor) const;
  std::vector<int> Integers(int accessor) const;
  /// Mirrored as below.
  std::vector<Matrix4x4> Matrices(int accessor) const;
  /// The bytes of a buffer view.
  std::string_view View(int view) const;

 private:
  std::vector<double> Numbers(const tinygltf::Accessor& accessor, size_t width) const;

  std::unique_ptr<tinygltf::Model> model;
};

// glTF is right-handed. Mirroring x leaves a model facing +z, with its right hand on its right.
inline Vector3 MirrorVector(const GltfFile::Element& value) { return {-value[0], value[1], value[2]}; }
inline Quaternion MirrorRotation(const GltfFile::Element& value) { return {value[0], -value[1], -value[2], value[3]}; }
Matrix4x4 MirrorMatrix(const double* columns);

/// Hands out names that differ from each other and can stand in a path.
class UniqueNames {
 public:
  /// The wanted name, else the kind and the index: "Mesh3".
  std::string Take(std::string wanted, std::string_view kind, size_t index);

 private:
  std::set<std::string> taken;
};

}  // namespace Vell
