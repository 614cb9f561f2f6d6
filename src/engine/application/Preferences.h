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
    Always,   ///< Saved to the file and read again in later runs.
    ThisRun,  ///< It hides the stored value, and never reaches the disk: for secrets.
  };

  /// Whether the key holds a value of any type, stored or for this run.
  static bool HasKey(const std::string& key);
  /// The whole number under the key; the fallback when there is none or it holds another type.
  static int GetInt(const std::string& key, int fallback = 0);
  /// The number with a fraction under the key; the fallback when there is none or it holds another type.
  static float GetFloat(const std::string& key, float fallback = 0);
  /// The text under the key, any bytes; the fallback when there is none or it holds another type.
  static std::string GetString(const std::string& key, const std::string& fallback = {});

  /// Puts a whole number under the key, in place of any value of any type.
  static void SetInt(const std::string& key, int value, Keep keep = Keep::Always);
  /// Puts a number with a fraction under the key, in place of any value; infinities are kept.
  static void SetFloat(const std::string& key, float value, Keep keep = Keep::Always);
  /// Puts text under the key, in place of any value; bytes that are not UTF-8 are kept too.
  static void SetString(const std::string& key, const std::string& value, Keep keep = Keep::Always);

  /// Forgets the key's value, stored and for this run. Nothing happens when there is none.
  static void DeleteKey(const std::string& key);
  /// Forgets every value, stored and for this run; the file is emptied at the next save.
  static void DeleteAll();
  /// Writes the file in one step, when anything has changed. Throws when it cannot.
  static void Save();
};

}  // namespace Vell
