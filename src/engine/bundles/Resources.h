#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Object.h"

namespace Vell {

class AssetStore;

/// The assets that are there without any bundle: those of the game's `resources` folder, then the built-in ones of
/// `content/`. Paths start below those folders, ignore case and may leave out the extension.
class Resources {
 public:
  static void Describe(TypeBuilder<Resources>& type);

  /// The same object each time. Empty when there is none; also, with a logged error, when its file is malformed.
  static Ref<Object> Load(std::string_view path, const Type& type);
  template <class T>
  static Ref<T> Load(std::string_view path) {
    return Ref<T>::FromCell(Load(path, TypeOf<T>()).Cell());
  }

  /// A file's bytes, by its path with the extension.
  static std::optional<std::string> ReadFile(std::string_view path);
  /// The paths of all files below a folder such as "shaders".
  static std::vector<std::string> List(std::string_view folder);

  /// Destroys an asset that came from a file; loading it again makes it anew. Throws for game objects and components.
  static void UnloadAsset(const Ref<Object>& asset);

  /// The built-in content: the folder `content` beside the program, or else beside the folder that the program is in.
  static std::string ContentFolder();
  static AssetStore& Store();
};

}  // namespace Vell
