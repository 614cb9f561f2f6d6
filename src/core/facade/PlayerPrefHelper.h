#pragma once

#include <string>

namespace Halcyra {

/// Typed access to the stored preferences for the developer tools. A flag is kept as the integer 1 or 0 and reads
/// true for any integer but 0.
class PlayerPrefHelper {
 public:
  static void DeleteKey(const std::string& key);
  /// Does nothing: the tools read a missing key as its default instead.
  static void HasKey(const std::string& key);

  static bool GetBool(const std::string& key);
  static bool GetBool(const std::string& key, bool defaultValue);
  static void SetBool(const std::string& key, bool value);
  static int GetInt(const std::string& key);
  static int GetInt(const std::string& key, int defaultValue);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key);
  static float GetFloat(const std::string& key, float defaultValue);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& defaultValue);
  static void SetString(const std::string& key, const std::string& value);
};

}  // namespace Halcyra
