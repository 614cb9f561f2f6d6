#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/reflect/Type.h"

namespace Halcyra {

/// Short MD5 checks for the scripts: the first four bytes of the digest as one little-endian number.
class MD5 {
 public:
  static void Describe(Vell::TypeBuilder<MD5>& type);

  /// Of the UTF-8 bytes.
  static uint32_t GetMD5FromString(std::string_view text);
  /// Of the whole file, read-only ones too; throws "GetMD5FromFile fail:" and the reason.
  static uint32_t GetMD5FromFile(const std::string& path);
};

/// The full MD5 digest for the scripts.
class MD52 {
 public:
  static void Describe(Vell::TypeBuilder<MD52>& type);

  /// 32 lower-case hexadecimal digits of the UTF-8 bytes' digest.
  static std::string GetMD5(std::string_view text);
};

}  // namespace Halcyra
