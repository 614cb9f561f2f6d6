#pragma once

#include <set>
#include <string>

#include "engine/reflect/Type.h"

namespace Halcyra {

/// The files packaged with the application, by paths relative to the packed game. In the Android edition they are
/// read through the platform's asset manager (`PackageGate`), elsewhere as plain files. No path leads out of them.
class StreamingAssets {
 public:
  static void Describe(Vell::TypeBuilder<StreamingAssets>& type);

  /// The whole file as UTF-8 text. Throws when it is missing.
  static std::string ReadAllText(const std::string& filePath);
  /// Whether the name is listed in its folder.
  static bool Existed(const std::string& filePath);
  /// The names in a folder. It is listed once, at the first question about it.
  static const std::set<std::string>& GetFilesInDir(const std::string& dir);
};

}  // namespace Halcyra
