#pragma once

#include <span>

#include "engine/models/GltfFile.h"
#include "engine/object/Ref.h"

namespace Vell {

class Material;
class Texture2D;

Ref<Texture2D> ReadGltfTexture(const GltfFile& file, const tinygltf::Texture& source);

/// A material of a built-in shader with the base colour and its texture, the glow, the alpha mode and the sides.
Ref<Material> ReadGltfMaterial(const tinygltf::Material& source, std::span<const Ref<Texture2D>> textures);

}  // namespace Vell
