/*
 * Looks for a shader by name among the loaded ones, then in the bundles, then in the resources,
 * and gives null when none has it. Only instance ids are stored, so when the object of an id is
 * gone the search goes on to the files. Names in bundles are read anew on each such search, while
 * those in the resources are indexed once.
 */
#include "engine/graphics/shader/ShaderLibrary.h"

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/Resources.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/shader/ShaderParser.h"

namespace Vell {

constexpr std::string_view shaderExtension = ".shader";

void ShaderLibrary::Add(const Shader& shader) { loaded[shader.Name()] = shader.InstanceId(); }

Ref<Shader> ShaderLibrary::Find(std::string_view name) {
  const auto known = loaded.find(name);
  Ref<Shader> shader = known == loaded.end() ? nullptr : FindObject(known->second).As<Shader>();
  if (!shader) shader = LoadFromBundles(name);
  return shader ? shader : LoadFromResources(name);
}

Ref<Shader> ShaderLibrary::LoadFromBundles(std::string_view name) {
  for (const Ref<AssetBundle>& bundle : AssetBundle::All()) {
    for (const std::string& path : bundle->AssetNames()) {
      if (path.ends_with(shaderExtension) && ShaderNameIn(bundle->ReadFile(path).value_or("")) == name) {
        return bundle->LoadAsset<Shader>(path);
      }
    }
  }
  return nullptr;
}

Ref<Shader> ShaderLibrary::LoadFromResources(std::string_view name) {
  if (!resourcePaths) {
    resourcePaths.emplace();
    for (const std::string& path : Resources::List("")) {
      // When two files declare the same name, `emplace` keeps the first.
      if (path.ends_with(shaderExtension)) resourcePaths->emplace(ShaderNameIn(*Resources::ReadFile(path)), path);
    }
  }
  const auto found = resourcePaths->find(name);
  return found == resourcePaths->end() ? nullptr : Resources::Load<Shader>(found->second);
}

}  // namespace Vell
