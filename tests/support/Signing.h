#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Testing {

/// A fresh Ed25519 key pair, made by the test itself.
class SigningKey {
 public:
  SigningKey();
  SigningKey(SigningKey&&) noexcept;
  ~SigningKey();

  /// The 32 raw bytes of the public half.
  std::string PublicKey() const;
  /// The public half in 64 hexadecimal digits, as a setting holds it.
  std::string PublicKeyHex() const;
  /// The 64 raw bytes of the signature of `message`.
  std::string Sign(std::string_view message) const;
  /// The private half in PEM form, for the `openssl` command.
  std::string PrivateKeyPem() const;

 private:
  struct Pair;
  std::unique_ptr<Pair> pair;
};

}  // namespace Testing
