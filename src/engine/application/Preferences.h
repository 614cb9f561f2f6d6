#pragma once

#include <string>

#include "engine/reflect/Type.h"

namespace Vell {

/// Small values that outlast the process, kept in the persistent data folder (in memory only when there is none).
/// A key holds one value; reading it as another type gives the fallback. Changes are saved by `Save`, when the
/// application pauses and when the engine ends.
class Preferences {
 public:
  static void Describe(TypeBuilder<Preferences>& type);

  /// How long a value lasts.
  enum class Keep {
    Always,
    ThisRun,  ///< It hides the stored value, and never reaches the disk: for secrets.
  };

  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = {});

  static void SetInt(const std::string& key, int value, Keep keep = Keep::Always);
  static void SetFloat(const std::string& key, float value, Keep keep = Keep::Always);
  static void SetString(const std::string& key, const std::string& value, Keep keep = Keep::Always);

  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  /// Writes the file in one step, when anything has changed. Throws when it cannot.
  static void Save();
};

}  // namespace Vell
