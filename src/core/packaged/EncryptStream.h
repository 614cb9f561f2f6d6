#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

namespace Halcyra {

/// XORs bytes that begin at that position of their file with a repeating key. An empty key changes nothing.
void ApplyKey(std::span<char> bytes, std::string_view key, uint64_t position = 0);

/// A file that is deciphered as it is read and enciphered as it is written, in pieces of any size.
class EncryptStream {
 public:
  enum class Mode {
    Open,    ///< Reads an existing file.
    Create,  ///< Writes a new file, in place of any old one.
  };

  /// Throws when the file cannot be opened.
  EncryptStream(std::string path, Mode mode);

  void SetEncryptKey(std::string key) { encryptKey = std::move(key); }

  /// Fills as much of the buffer as the file has left, and returns how much that was.
  size_t Read(std::span<char> buffer);
  void Write(std::string_view bytes);

 private:
  std::string path;
  std::fstream file;
  std::string encryptKey;
  uint64_t position = 0;
};

}  // namespace Halcyra
