#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vell {

/// A 128-bit digest. All zero stands for "no hash".
struct Hash128 {
  std::array<uint8_t, 16> bytes{};

  /// Reads exactly 32 hexadecimal digits; anything else gives the zero hash.
  static Hash128 Parse(std::string_view text);

  auto operator<=>(const Hash128&) const = default;
  /// False for the zero hash, which stands for none.
  bool IsValid() const { return *this != Hash128(); }
  /// 32 lower-case hexadecimal digits.
  std::string ToString() const;
};

/// An MD5 digest that is fed piece by piece. It identifies content; it does not prove where it came from.
class Md5 {
 public:
  Md5();
  Md5(Md5&&) noexcept;
  Md5& operator=(Md5&&) noexcept;
  ~Md5();

  void Update(std::string_view bytes);
  /// The digest of everything so far; the next `Update` starts a new one.
  Hash128 Finish();

  static Hash128 Of(std::string_view bytes);
  /// Throws when the file cannot be read.
  static Hash128 OfFile(const std::filesystem::path& path);

 private:
  struct State;
  std::unique_ptr<State> state;
};

/// Whether `signature` (64 bytes) is the Ed25519 signature of `message` made with the private half of `publicKey`
/// (32 bytes). A key or a signature of another size proves nothing.
bool VerifyEd25519(std::string_view publicKey, std::string_view message, std::string_view signature);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);
std::string ToBase64(std::string_view bytes);
/// Skips white space; gives nothing for anything else that is not padded Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace Vell
