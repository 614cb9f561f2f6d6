/*
 * Wraps OpenSSL's Ed25519 calls so that a test can sign data with a key of its own. The
 * constructor generates the pair, and the other methods read from it or sign with it without
 * changing it. Each OpenSSL step goes through Require, which turns a failure into an exception.
 */
#include "support/Signing.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <stdexcept>

#include "engine/base/Digest.h"

namespace Testing {

// Defined here so that the header needs no OpenSSL types.
struct SigningKey::Pair {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{nullptr, EVP_PKEY_free};
};

namespace {

const unsigned char* Unsigned(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

void Require(bool done, const char* what) {
  if (!done) throw std::runtime_error(what);
}

}  // namespace

SigningKey::SigningKey() : pair(std::make_unique<Pair>()) {
  const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
      EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), EVP_PKEY_CTX_free);
  EVP_PKEY* made = nullptr;
  // The checks run from left to right and stop at the first failure, so a null context is never
  // used.
  Require(context && EVP_PKEY_keygen_init(context.get()) == 1 && EVP_PKEY_keygen(context.get(), &made) == 1,
          "Cannot make an Ed25519 key");
  pair->key.reset(made);
}

// The move and the destructor are defaulted here because `unique_ptr` needs the complete Pair to
// delete it. A moved-from key holds no pair and must not be asked for anything.
SigningKey::SigningKey(SigningKey&&) noexcept = default;
SigningKey::~SigningKey() = default;

std::string SigningKey::PublicKey() const {
  std::string bytes(32, '\0');
  // Goes in as the room in the buffer and comes back as the number of bytes written.
  size_t size = bytes.size();
  Require(EVP_PKEY_get_raw_public_key(pair->key.get(), reinterpret_cast<unsigned char*>(bytes.data()), &size) == 1,
          "Cannot read the public key");
  return bytes;
}

std::string SigningKey::PublicKeyHex() const { return Vell::ToHex(PublicKey()); }

std::string SigningKey::Sign(std::string_view message) const {
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  std::string signature(64, '\0');
  size_t size = signature.size();
  // No digest is named because Ed25519 does its own hashing, and it takes the whole message in one
  // call.
  Require(context && EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, pair->key.get()) == 1 &&
              EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                             Unsigned(message), message.size()) == 1,
          "Cannot sign");
  return signature;
}

std::string SigningKey::PrivateKeyPem() const {
  const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
  // With no cipher given, the PEM text is not encrypted and needs no passphrase.
  Require(memory && PEM_write_bio_PrivateKey(memory.get(), pair->key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1,
          "Cannot write the private key");
  char* text = nullptr;
  const long size = BIO_get_mem_data(memory.get(), &text);
  // `text` points into the memory BIO, so the string is copied out before that is freed on return.
  return {text, static_cast<size_t>(size)};
}

}  // namespace Testing
