#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/FileStream.h"

namespace Halcyra {

/// XORs bytes that begin at that position of their file with a repeating key. An empty key changes nothing.
void ApplyKey(std::span<char> bytes, std::string_view key, uint64_t position = 0);

/// A file that is deciphered as it is read and enciphered as it is written, in pieces of any size and at any
/// position: each byte is keyed by its place in the file. The caller's array holds plain bytes either way.
class EncryptStream final : public Vell::FileStream {
 public:
  using FileStream::FileStream;

  /// The key's bytes; without one the file is read and written as it is.
  void SetEncryptKey(std::string key) { encryptKey = std::move(key); }

  int32_t Read(std::span<char> array, int32_t offset, int32_t count) override;
  void Write(std::span<const char> array, int32_t offset, int32_t count) override;

 private:
  std::string encryptKey;
};

}  // namespace Halcyra
