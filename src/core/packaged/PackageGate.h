#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Singleton.h"

namespace Halcyra {

/// What `StreamingAssets` asks of the platform's asset manager, which reads the files packaged in the application
/// where they are no plain files, and lives in a higher module. app/Wiring.cpp fills the slots in the Android edition;
/// while they are empty, the packaged files are plain files under the packed game.
struct PackageGate : Vell::Singleton<PackageGate> {
  /// The whole file; throws the platform's error when it is missing.
  Vell::Callback<std::string(const std::string& filePath)> readAll;
  /// The names in a folder; none when there is no such folder.
  Vell::Callback<std::vector<std::string>(const std::string& dir)> list;
};

}  // namespace Halcyra
