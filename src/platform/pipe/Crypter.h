#pragma once

#include <string>
#include <string_view>

#include "engine/base/Error.h"

namespace Halcyra {

/// A failure of the frame cipher, with its message.
class CrypterException : public Vell::Error {
 public:
  using Error::Error;
};

/// The pipe link's frame cipher: TEA of 16 cycles over chained 8-byte blocks, with a random-free fixed fill. The key
/// is the first 16 bytes of the key text, read as four big-endian words. Bytes travel as `std::string`; a Lua string
/// is copied, never changed in place.
class Crypter {
 public:
  /// The enciphered form of the bytes: their length plus 10, rounded up to whole blocks.
  static std::string Encrypt(std::string_view plain, std::string_view key);
  static std::string Encrypt(std::string_view plain, size_t offset, size_t length, std::string_view key);
  /// The bytes that `Encrypt` was given. Throws `CrypterException` for a cut, altered or unpadded input.
  static std::string Decrypt(std::string_view cipher, std::string_view key);
  static std::string Decrypt(std::string_view cipher, size_t offset, size_t length, std::string_view key);
};

}  // namespace Halcyra
