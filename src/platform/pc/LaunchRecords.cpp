/*
 * Writes launch records to the preferences, choosing by key whether a text lasts beyond this run.
 * Number records are stored the ordinary way.
 */
#include "platform/pc/LaunchRecords.h"

#include "engine/application/Preferences.h"

namespace Halcyra {

using Vell::Preferences;

bool LaunchRecords::IsSecret(const std::string& key) { return key == Morlen || key == TarskGame || key == Orvo; }

void LaunchRecords::Store(const std::string& key, const std::string& value) {
  if (!IsSecret(key)) return Preferences::SetString(key, value);
  // Deleting comes first, so that it cannot take the new value.
  Preferences::DeleteKey(key);
  Preferences::SetString(key, value, Preferences::Keep::ThisRun);
}

void LaunchRecords::Store(const std::string& key, int value) { Preferences::SetInt(key, value); }

}  // namespace Halcyra
