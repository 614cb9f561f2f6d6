/*
 * Registers the importers for .gltf and .glb files: one gives the scene as a template, and the
 * others give single meshes, clips, materials or textures and list their names. Each call that
 * needs the model reads it afresh.
 */
#include "engine/Register.h"

#include "engine/animation/AnimationClip.h"
#include "engine/bundles/Importer.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture2D.h"
#include "engine/models/Model.h"
#include "engine/object/GameObject.h"

namespace Vell {
namespace {

// A part's name asks for one of the assets, so there is no game object to give for it.
Ref<GameObject> ImportModel(Import& import) { return import.Part().empty() ? Model(import).BuildTemplate() : nullptr; }

/// Without a part's name, the first of its class.
template <class T>
Ref<T> ImportPart(Import& import) {
  const Model model(import);
  for (const Ref<T>& part : model.Parts<T>()) {
    if (import.Part().empty() || part->Name() == import.Part()) return part;
  }
  // Reached when no part has the name, or the file has none of this class.
  return nullptr;
}

template <class T>
std::vector<std::string> ListParts(Import& import) {
  const Model model(import);
  std::vector<std::string> names;
  for (const Ref<T>& part : model.Parts<T>()) names.push_back(part->Name());
  return names;
}

template <class T>
void RegisterParts() {
  RegisterImporter<&ImportPart<T>>({".gltf", ".glb"}, &ListParts<T>);
}

}  // namespace

void RegisterModels() {
  RegisterImporter<&ImportModel>({".gltf", ".glb"});
  RegisterParts<Mesh>();
  RegisterParts<AnimationClip>();
  RegisterParts<Material>();
  RegisterParts<Texture2D>();
}

}  // namespace Vell
