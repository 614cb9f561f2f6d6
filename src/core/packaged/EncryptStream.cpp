#include "core/packaged/EncryptStream.h"

#include "engine/base/Error.h"

namespace Halcyra {

void ApplyKey(std::span<char> bytes, std::string_view key, uint64_t position) {
  if (key.empty()) return;
  for (char& byte : bytes) byte = static_cast<char>(byte ^ key[position++ % key.size()]);
}

EncryptStream::EncryptStream(std::string filePath, Mode mode)
    : path(std::move(filePath)), file(path, std::ios::binary | (mode == Mode::Open ? std::ios::in : std::ios::out)) {
  if (!file) throw Vell::Error("Cannot open {}", path);
}

size_t EncryptStream::Read(std::span<char> buffer) {
  if (file.read(buffer.data(), std::ssize(buffer)).bad()) throw Vell::Error("Cannot read {}", path);
  const auto count = static_cast<size_t>(file.gcount());
  ApplyKey(buffer.first(count), encryptKey, position);
  position += count;
  return count;
}

void EncryptStream::Write(std::string_view bytes) {
  std::string enciphered(bytes);
  ApplyKey(enciphered, encryptKey, position);
  if (!file.write(enciphered.data(), std::ssize(enciphered)).flush()) throw Vell::Error("Cannot write {}", path);
  position += bytes.size();
}

}  // namespace Halcyra
