/*
 * Marks and XORs loose scripts, and undoes it. `Encrypt` puts the marker in front of the ciphered
 * body; `Decrypt` goes by that marker to tell ciphered bytes from plain ones. `Ciphered` serves
 * both directions.
 */
#include "core/scripts/Encrypter.h"

#include "core/packaged/EncryptStream.h"
#include "engine/application/Settings.h"
#include "engine/base/Files.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr size_t KeyLength = 15;

std::string Ciphered(std::string_view body) {
  std::string bytes(body);
  // The key starts at the body's first byte; the marker's bytes are not counted.
  ApplyKey(bytes, Encrypter::DefaultKey());
  return bytes;
}

}  // namespace

std::string Encrypter::DefaultKey() {
  std::string key = Settings::Get("looseScriptKey", "Halcyra.Scripts");
  if (key.size() != KeyLength) throw Error("The setting looseScriptKey must have {} characters", KeyLength);
  return key;
}

std::string Encrypter::Decrypt(std::string_view buffer) {
  // With the marker's 4 bytes, a buffer of 10 leaves a body of 6, while a buffer of just the
  // marker counts as plain.
  const bool enciphered = buffer.size() > EncrytedHeaderLength && IsEncryptedHeader(buffer);
  const std::string_view body = buffer.substr(enciphered ? EncrytedHeaderLength : 0);
  if (body.size() > INT32_MAX) throw Error("File size error");
  return enciphered ? Ciphered(body) : std::string(body);
}

std::string Encrypter::Encrypt(std::string_view buffer) { return std::string(EncryptedHeader) + Ciphered(buffer); }

void Encrypter::EncryptFile(const std::string& path, const std::string& targetPath) {
  Files::Write(targetPath, Encrypt(Files::Read(path)));
}

}  // namespace Halcyra
