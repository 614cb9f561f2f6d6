/*
 * Identifies and checks bytes with OpenSSL, and turns them into hexadecimal or Base64 text and
 * back. An MD5 lives in one OpenSSL context that is started on construction, fed by `Update`, and
 * read and restarted by `Finish`; `Of` and `OfFile` run that cycle once. Text that does not decode
 * gives an empty optional or the zero hash, while a digest that cannot start or a file that cannot
 * be read throws.
 */
#include "engine/base/Digest.h"

#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <fstream>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Vell {
namespace {

const unsigned char* Unsigned(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Writable(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

}  // namespace

Hash128 Hash128::Parse(std::string_view text) {
  Hash128 hash;
  const std::optional<std::string> decoded = FromHex(text);
  // The size check comes before the copy because the array holds just 16 bytes; 34 digits would
  // decode to 17.
  if (decoded && decoded->size() == hash.bytes.size()) std::ranges::copy(*decoded, hash.bytes.begin());
  return hash;
}

std::string Hash128::ToString() const { return ToHex({reinterpret_cast<const char*>(bytes.data()), bytes.size()}); }

struct Md5::State {
  void Start() const {
    if (EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) throw Error("MD5 is not available");
  }

  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

Md5::Md5() : state(std::make_unique<State>()) { state->Start(); }
// The moves and the destructor are defaulted here, where `State` is complete, as `unique_ptr`
// needs. A digest that was moved from has no state and must be assigned before it is used again.
Md5::Md5(Md5&&) noexcept = default;
Md5& Md5::operator=(Md5&&) noexcept = default;
Md5::~Md5() = default;

void Md5::Update(std::string_view bytes) { EVP_DigestUpdate(state->context.get(), bytes.data(), bytes.size()); }

Hash128 Md5::Finish() {
  Hash128 hash;
  EVP_DigestFinal_ex(state->context.get(), hash.bytes.data(), nullptr);
  // Restarting the same context lets the next `Update` begin afresh without a new allocation.
  state->Start();
  return hash;
}

Hash128 Md5::Of(std::string_view bytes) {
  Md5 digest;
  digest.Update(bytes);
  return digest.Finish();
}

Hash128 Md5::OfFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  Md5 digest;
  std::array<char, 65536> chunk;
  // The last, short read sets the fail bit but still counts its bytes, so the loop goes by the
  // count: 100000 bytes come as 65536, then 34464, then 0.
  while (file.read(chunk.data(), chunk.size()).gcount() > 0) {
    digest.Update({chunk.data(), static_cast<size_t>(file.gcount())});
  }
  // A file that did not open also reads 0 bytes, but without reaching its end. An empty file does
  // reach it and gets the digest of no bytes.
  if (!file.eof()) throw Error("Cannot read '{}'", path.string());
  return digest.Finish();
}

bool VerifyEd25519(std::string_view publicKey, std::string_view message, std::string_view signature) {
  constexpr size_t KeySize = 32;
  constexpr size_t SignatureSize = 64;
  if (publicKey.size() != KeySize || signature.size() != SignatureSize) return false;
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, Unsigned(publicKey), publicKey.size()), EVP_PKEY_free);
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // Ed25519 hashes the message itself, so it takes no digest and the message in one piece.
  return key && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
         EVP_DigestVerify(context.get(), Unsigned(signature), signature.size(), Unsigned(message), message.size()) == 1;
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view Digits = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  // The byte is unsigned so that the shift cannot give a negative index: 0xAF gives 10 and 15,
  // hence "af".
  for (const unsigned char byte : bytes) text.append({Digits[byte >> 4], Digits[byte & 15]});
  return text;
}

std::optional<std::string> FromHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::string bytes(text.size() / 2, '\0');
  for (size_t index = 0; index < bytes.size(); ++index) {
    const char* pair = text.data() + index * 2;
    // Both characters must be consumed: "1g" stops after one and is refused.
    if (std::from_chars(pair, pair + 2, Writable(bytes)[index], 16).ptr != pair + 2) return std::nullopt;
  }
  return bytes;
}

std::string ToBase64(std::string_view bytes) {
  // Every started group of 3 bytes takes 4 characters: 5 bytes give (5 + 2) / 3 * 4 = 8.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(Writable(text), Unsigned(bytes), static_cast<int>(bytes.size()));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return Strings::WhiteSpace.find(c) != std::string_view::npos; });
  const std::string_view unpadded = Strings::TrimEnd(digits, "=");
  const size_t padding = digits.size() - unpadded.size();
  if (digits.size() % 4 != 0 || padding > 2 || Strings::Contains(unpadded, "=")) return std::nullopt;

  std::string bytes(digits.size() / 4 * 3, '\0');
  const int size = EVP_DecodeBlock(Writable(bytes), Unsigned(digits), static_cast<int>(digits.size()));
  if (size != static_cast<int>(bytes.size())) return std::nullopt;
  // The decoder counts padding as zero bytes, so they are cut off here: "TWE=" decodes to 3 bytes,
  // of which 2 remain.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace Vell
