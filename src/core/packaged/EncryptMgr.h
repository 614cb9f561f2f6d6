#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/Type.h"

namespace Halcyra {

/// Asset encryption: enciphered packaged files and scrambled cache paths. All of it is off unless the channel has a
/// key.
class EncryptMgr {
 public:
  static void Describe(Vell::TypeBuilder<EncryptMgr>& type);

  /// Takes the channel's key, which switches both encryption and scrambling on.
  static void InitEncryptKey();
  /// The bytes of a text of decimal numbers and commas. Throws for a piece that is no number from 0 to 255.
  static std::string CalcEncryptKey(std::string_view key);

  /// Whether packaged files are enciphered: true once `InitEncryptKey` found a key for the channel.
  static bool IsEncryptAsset();
  /// Switches the scrambling of cache paths on or off; it acts only while encryption is on.
  static void SetIsEncryptPath(bool value);

  /// The name on disk of a relative path: the path itself unless encryption and scrambling are both on.
  static std::string GetEncryptPath(const std::string& path);

  /// An enciphered file's plain text; empty when encryption is off or the file is missing.
  static std::string ReadEncryptFile(const std::string& path);
  /// Writes a plain copy, unless the target exists. False when encryption is off or the file is missing.
  static bool DecryptAssetBundle(const std::string& path, const std::string& targetPath);
  /// The path of a plain copy of a packaged file; empty when encryption is off or there is no such packaged file.
  static std::string DecryptAgentAssets(const std::string& path);
};

}  // namespace Halcyra
