/*
 * XORs a file's bytes with a repeating key on their way through `FileStream`; one routine serves
 * both directions, because the same XOR undoes itself.
 */
#include "core/packaged/EncryptStream.h"

namespace Halcyra {

void ApplyKey(std::span<char> bytes, std::string_view key, uint64_t position) {
  if (key.empty()) return;
  for (char& byte : bytes) byte = static_cast<char>(byte ^ key[position++ % key.size()]);
}

int32_t EncryptStream::Read(std::span<char> array, int32_t offset, int32_t count) {
  // Taken before the base call moves the position on; the key must follow where these bytes began.
  const int64_t start = Position();
  const int32_t read = FileStream::Read(array, offset, count);
  ApplyKey(Vell::Slice(array, offset, read), encryptKey, static_cast<uint64_t>(start));
  return read;
}

void EncryptStream::Write(std::span<const char> array, int32_t offset, int32_t count) {
  std::string enciphered(std::string_view(Vell::Slice(array, offset, count).data(), static_cast<size_t>(count)));
  ApplyKey(enciphered, encryptKey, static_cast<uint64_t>(Position()));
  FileStream::Write(enciphered, 0, count);
}

}  // namespace Halcyra
