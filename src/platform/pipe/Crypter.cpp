#include "platform/pipe/Crypter.h"

#include <array>
#include <cstdint>

namespace Halcyra {
namespace {

constexpr uint32_t Delta = 0x9E3779B9U;
constexpr int Cycles = 16;
constexpr size_t Block = 8;

using Words = std::array<uint32_t, 4>;
using Bytes = std::array<uint8_t, Block>;

uint32_t ReadBig(const uint8_t* bytes) {
  return uint32_t{bytes[0]} << 24U | uint32_t{bytes[1]} << 16U | uint32_t{bytes[2]} << 8U | bytes[3];
}

void WriteBig(uint32_t value, uint8_t* bytes) {
  for (int index = 0; index < 4; ++index) bytes[index] = static_cast<uint8_t>(value >> (24U - 8U * index));
}

Words ReadKey(std::string_view key) {
  if (key.size() < 16) throw CrypterException("key is null.");
  const auto* bytes = reinterpret_cast<const uint8_t*>(key.data());
  return {ReadBig(bytes), ReadBig(bytes + 4), ReadBig(bytes + 8), ReadBig(bytes + 12)};
}

Bytes Encipher(const Bytes& block, const Words& k) {
  uint32_t y = ReadBig(block.data());
  uint32_t z = ReadBig(block.data() + 4);
  uint32_t sum = 0;
  for (int cycle = 0; cycle < Cycles; ++cycle) {
    sum += Delta;
    y += ((z << 4U) + k[0]) ^ (z + sum) ^ ((z >> 5U) + k[1]);
    z += ((y << 4U) + k[2]) ^ (y + sum) ^ ((y >> 5U) + k[3]);
  }
  Bytes out{};
  WriteBig(y, out.data());
  WriteBig(z, out.data() + 4);
  return out;
}

Bytes Decipher(const Bytes& block, const Words& k) {
  uint32_t y = ReadBig(block.data());
  uint32_t z = ReadBig(block.data() + 4);
  uint32_t sum = Delta * Cycles;
  for (int cycle = 0; cycle < Cycles; ++cycle) {
    z -= ((y << 4U) + k[2]) ^ (y + sum) ^ ((y >> 5U) + k[3]);
    y -= ((z << 4U) + k[0]) ^ (z + sum) ^ ((z >> 5U) + k[1]);
    sum -= Delta;
  }
  Bytes out{};
  WriteBig(y, out.data());
  WriteBig(z, out.data() + 4);
  return out;
}

Bytes Xor(const Bytes& a, const Bytes& b) {
  Bytes out{};
  for (size_t index = 0; index < Block; ++index) out[index] = a[index] ^ b[index];
  return out;
}

Bytes BlockAt(std::string_view bytes, size_t offset) {
  Bytes out{};
  for (size_t index = 0; index < Block; ++index) out[index] = static_cast<uint8_t>(bytes[offset + index]);
  return out;
}

void Append(std::string& to, const Bytes& block) { to.append(reinterpret_cast<const char*>(block.data()), Block); }

std::string_view Slice(std::string_view bytes, size_t offset, size_t length) {
  if (offset > bytes.size() || length > bytes.size() - offset) throw CrypterException("len is not correct.");
  return bytes.substr(offset, length);
}

}  // namespace

std::string Crypter::Encrypt(std::string_view plain, std::string_view key) {
  const Words k = ReadKey(key);
  size_t pad = (plain.size() + 10) % Block;
  if (pad != 0) pad = Block - pad;
  std::string stream(1, static_cast<char>(0x48 + pad));
  stream.append(pad + 2, '\x4F');
  stream.append(plain);
  stream.append(7, '\0');

  std::string out;
  out.reserve(stream.size());
  Bytes previousCipher{};
  Bytes previousMixed{};
  for (size_t offset = 0; offset < stream.size(); offset += Block) {
    const Bytes mixed = Xor(BlockAt(stream, offset), previousCipher);
    previousCipher = Xor(Encipher(mixed, k), previousMixed);
    previousMixed = mixed;
    Append(out, previousCipher);
  }
  return out;
}

std::string Crypter::Encrypt(std::string_view plain, size_t offset, size_t length, std::string_view key) {
  return Encrypt(Slice(plain, offset, length), key);
}

std::string Crypter::Decrypt(std::string_view cipher, std::string_view key) {
  const Words k = ReadKey(key);
  if (cipher.size() < 16 || cipher.size() % Block != 0) throw CrypterException("len is not correct.");
  Bytes mixed = Decipher(BlockAt(cipher, 0), k);
  const size_t pad = mixed[0] & 7U;
  if (cipher.size() < pad + 10) throw CrypterException("count is not correct");
  const size_t count = cipher.size() - pad - 10;

  std::string stream;
  stream.reserve(cipher.size());
  Append(stream, mixed);
  for (size_t offset = Block; offset < cipher.size(); offset += Block) {
    const Bytes block = BlockAt(cipher, offset);
    mixed = Decipher(Xor(block, mixed), k);
    Append(stream, Xor(mixed, BlockAt(cipher, offset - Block)));
  }
  const size_t start = 1 + pad + 2;
  if (stream.find_first_not_of('\0', start + count) != std::string::npos) {
    throw CrypterException("tail is not filled correct.");
  }
  return stream.substr(start, count);
}

std::string Crypter::Decrypt(std::string_view cipher, size_t offset, size_t length, std::string_view key) {
  return Decrypt(Slice(cipher, offset, length), key);
}

}  // namespace Halcyra
