#pragma once

#include <string>
#include <string_view>

namespace Halcyra {

/// The cipher of loose scripts: a marker, then the script's bytes XOR a repeating key.
class Encrypter {
 public:
  static constexpr std::string_view EncryptedHeader = "\x4A\xDF\x92\xEC";
  static constexpr size_t EncrytedHeaderLength = EncryptedHeader.size();

  /// The setting `looseScriptKey`. Throws unless it has 15 characters.
  static std::string DefaultKey();

  static bool IsEncryptedHeader(std::string_view fileBytes) { return fileBytes.starts_with(EncryptedHeader); }
  /// The plain script. Bytes without the marker, or with nothing after it, come back as they are.
  static std::string Decrypt(std::string_view buffer);
  static std::string Encrypt(std::string_view buffer);
  /// Makes the target's folder when it is missing.
  static void EncryptFile(const std::string& path, const std::string& targetPath);
};

}  // namespace Halcyra
