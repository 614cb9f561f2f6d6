#include "engine/graphics/shader/ShaderLibrary.h"

#include "engine/base/Files.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/shader/ShaderParser.h"

namespace Vell {

constexpr std::string_view shaderExtension = ".shader";

void ShaderLibrary::Add(const Shader& shader) { loaded[shader.Name()] = shader.InstanceId(); }

Ref<Shader> ShaderLibrary::Find(std::string_view name) {
  const auto known = loaded.find(name);
  Ref<Shader> shader = known == loaded.end() ? nullptr : FindObject(known->second).As<Shader>();
  return shader ? shader : LoadFromResources(name);
}

Ref<Shader> ShaderLibrary::LoadFromResources(std::string_view name) {
  const Files::Path content = Files::ExecutableFolder() / "../../content";
  if (!resourcePaths) {
    resourcePaths.emplace();
    for (const std::string& path : Files::List(content)) {
      if (path.ends_with(shaderExtension)) resourcePaths->emplace(ShaderNameIn(Files::Read(content / path)), path);
    }
  }
  const auto found = resourcePaths->find(name);
  return found == resourcePaths->end() ? nullptr : Shader::Parse(Files::Read(content / found->second), found->second);
}

}  // namespace Vell
