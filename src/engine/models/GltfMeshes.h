#pragma once

#include "engine/models/GltfFile.h"
#include "engine/object/Ref.h"

namespace Vell {

class Mesh;

/// A mesh with one sub-mesh for each primitive, in the engine's space. It has no bind poses yet.
Ref<Mesh> ReadGltfMesh(const GltfFile& file, const tinygltf::Mesh& source);

}  // namespace Vell
