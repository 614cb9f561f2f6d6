#pragma once

#include <map>

#include "engine/models/GltfFile.h"
#include "engine/object/Ref.h"

namespace Vell {

class AnimationClip;

/// A clip of the channels that move nodes, given each node's path from the model's root. Morph weights are left out.
Ref<AnimationClip> ReadGltfClip(const GltfFile& file, const tinygltf::Animation& source,
                                const std::map<int, std::string>& nodePaths);

}  // namespace Vell
