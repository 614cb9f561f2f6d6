/*
 * Passes typed reads and writes on to `Preferences` under the caller's key, unchanged, and holds
 * no state of its own. Flags go through the integer calls, so a flag and an integer under one key
 * are the same entry.
 */
#include "core/facade/PlayerPrefHelper.h"

#include "engine/application/Preferences.h"

namespace Halcyra {

using Vell::Preferences;

void PlayerPrefHelper::DeleteKey(const std::string& key) { Preferences::DeleteKey(key); }

void PlayerPrefHelper::HasKey(const std::string& /*key*/) {}

bool PlayerPrefHelper::GetBool(const std::string& key) { return Preferences::GetInt(key) != 0; }

bool PlayerPrefHelper::GetBool(const std::string& key, bool defaultValue) {
  // The default travels as 1 or 0 and is turned back by the comparison. A stored 0 still reads
  // false when the default is true.
  return Preferences::GetInt(key, defaultValue ? 1 : 0) != 0;
}

void PlayerPrefHelper::SetBool(const std::string& key, bool value) { Preferences::SetInt(key, value ? 1 : 0); }

int PlayerPrefHelper::GetInt(const std::string& key) { return Preferences::GetInt(key); }

int PlayerPrefHelper::GetInt(const std::string& key, int defaultValue) {
  return Preferences::GetInt(key, defaultValue);
}

// This also changes what `GetBool` reads under the key: 5 makes it true, 0 makes it false.
void PlayerPrefHelper::SetInt(const std::string& key, int value) { Preferences::SetInt(key, value); }

float PlayerPrefHelper::GetFloat(const std::string& key) { return Preferences::GetFloat(key); }

float PlayerPrefHelper::GetFloat(const std::string& key, float defaultValue) {
  return Preferences::GetFloat(key, defaultValue);
}

void PlayerPrefHelper::SetFloat(const std::string& key, float value) { Preferences::SetFloat(key, value); }

std::string PlayerPrefHelper::GetString(const std::string& key) { return Preferences::GetString(key); }

std::string PlayerPrefHelper::GetString(const std::string& key, const std::string& defaultValue) {
  return Preferences::GetString(key, defaultValue);
}

void PlayerPrefHelper::SetString(const std::string& key, const std::string& value) {
  Preferences::SetString(key, value);
}

}  // namespace Halcyra
