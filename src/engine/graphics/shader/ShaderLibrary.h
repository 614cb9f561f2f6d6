#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Singleton.h"
#include "engine/object/Ref.h"

namespace Vell {

class Shader;

/// Finds shaders by the names that they declare. It keeps none of them loaded.
class ShaderLibrary : public Singleton<ShaderLibrary> {
 public:
  /// The newest shader of a name is the one that is found.
  void Add(const Shader& shader);
  Ref<Shader> Find(std::string_view name);

 private:
  using Paths = std::map<std::string, std::string, std::less<>>;

  static Ref<Shader> LoadFromBundles(std::string_view name);
  Ref<Shader> LoadFromResources(std::string_view name);

  std::map<std::string, int32_t, std::less<>> loaded;  ///< Instance ids.
  std::optional<Paths> resourcePaths;                  ///< Gathered on first need.
};

}  // namespace Vell
