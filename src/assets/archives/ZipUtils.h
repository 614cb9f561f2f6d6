#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/reflect/Type.h"

namespace Halcyra {

/// Zip archives for the scripts. Each call blocks until it is done and then runs its action; a failure is thrown.
/// An archive is `zipedPath`/`zipedFileName`.zip, and `isEncrypt` protects it with the setting `zipPassword`.
class ZipUtils {
 public:
  static void Describe(Vell::TypeBuilder<ZipUtils>& type);

  static constexpr int defaultLevel = 5;
  static constexpr int defaultBlockSize = 2048;

  /// Without a name the archive is named after the file, up to its last dot. `blockSize` need only be positive.
  static void ZipFile(std::string fileToZip, std::string zipedPath, std::string zipedFileName = "",
                      const Vell::Action& action = {}, int compressionLevel = defaultLevel,
                      int blockSize = defaultBlockSize, bool isEncrypt = false);
  /// Packs every file below a folder. Without a name the archive is named after the folder.
  static void ZipDirectory(const std::string& directoryToZip, const std::string& zipedPath,
                           std::string zipedFileName = "", const Vell::Action& action = {}, bool isEncrypt = false);
  /// Extracts into a folder that exists.
  static void UnZip(std::string zipFile, std::string targetDirectory, const Vell::Action& action = {},
                    std::string password = "", bool overWrite = true);
};

}  // namespace Halcyra
