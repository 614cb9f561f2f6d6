#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/Stored.h"

namespace Vell {

/// The game's settings, from its `game.json`. Each module reads its own keys and gives their defaults;
/// docs/settings.md lists them all. A dot in a key steps into an object: "quality.levels".
class Settings {
 public:
  static void Describe(TypeBuilder<Settings>& type);

  static constexpr std::string_view FileName = "game.json";

  /// Replaces all settings by those of a game folder, which need not have any, and copies the product's name, version,
  /// edition and development flag into `Application::Info`, and the layers' names into `Layers`.
  /// Throws for a malformed file.
  static void Load(const std::string& gameFolder);
  /// Sets one value until the engine ends.
  static void Set(std::string_view key, Json value);
  /// The value as written; null when the game does not set it.
  static const Json* Find(std::string_view key);

  /// A value of any type that templates can store. One of the wrong kind throws, naming its key.
  template <class T>
  static T Get(std::string_view key, T fallback = {}) {
    if (const Json* value = Find(key)) {
      LoadContext context{std::string(FileName)};
      context.Within(key, [&] { Stored<T>::Load(fallback, *value, context); });
    }
    return fallback;
  }
  static std::string Get(std::string_view key, const char* fallback) { return Get<std::string>(key, fallback); }
};

}  // namespace Vell
