#pragma once

#include <bit>
#include <cstdint>
#include <string>

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// A set of up to 32 shader keywords, by index. Iterating gives the indices in rising order.
/// An index outside 0 to 31 logs a failed assertion and is taken modulo 32.
class ShaderKeywords {
 public:
  static void Describe(Vell::TypeBuilder<ShaderKeywords>& type);

  static constexpr int MaxKeywordCount = 32;

  /// Walks the set bits.
  struct Enumerator {
    uint32_t remaining = 0;

    int operator*() const { return std::countr_zero(remaining); }
    void operator++() { remaining &= remaining - 1; }
    bool operator==(const Enumerator&) const = default;
  };

  /// The name that shaders know an index by; empty when it has none. Both throw for an index outside 0 to 31.
  static const std::string& GetKeywordName(int keyword);
  static void SetKeywordName(int keyword, const std::string& name);

  bool IsEmpty() const { return keywords == 0; }
  bool HasKeyword(int keyword) const { return (keywords & Bit(keyword)) != 0; }
  void SetKeyword(int keyword) { keywords |= Bit(keyword); }
  void UnsetKeyword(int keyword) { keywords &= ~Bit(keyword); }
  void ToggleKeyword(int keyword) { keywords ^= Bit(keyword); }
  void Merge(ShaderKeywords other) { keywords |= other.keywords; }

  uint32_t Hash() const { return keywords; }
  bool operator==(const ShaderKeywords&) const = default;

  Enumerator begin() const { return {keywords}; }
  Enumerator end() const { return {}; }

 private:
  static uint32_t Bit(int keyword);

  uint32_t keywords = 0;  ///< One bit per keyword index.
};

/// The keywords that the game's shaders know.
struct ShaderKeywordExtensions {
  static constexpr int MainColor = 0;
  static constexpr int TintColor = 1;
  static constexpr int Rim = 2;

  /// Names them. It runs by itself before any name is first read, so no variant is ever made without its keywords.
  static void Initialize();
};

}  // namespace Halcyra
