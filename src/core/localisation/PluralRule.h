#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Halcyra {

/// A catalogue's formula for the plural form of a count, in C's syntax: "n%10==1 && n%100!=11 ? 0 : 1".
class PluralRule {
 public:
  /// Throws when the formula is malformed, or far larger than any language needs.
  explicit PluralRule(std::string_view formula = "n != 1");

  /// Throws when the formula divides by zero.
  uint64_t Evaluate(uint64_t n) const { return Evaluate(nodes.back(), n); }

 private:
  class Parser;

  struct Node {
    enum class Kind { Number, Count, Choice, Binary } kind;
    uint64_t value = 0;  ///< The number, or the binary operator's row in its table.
    size_t operands[3] = {};
  };

  uint64_t Evaluate(const Node& node, uint64_t n) const;

  std::vector<Node> nodes;  ///< Operands before their operator, and so the root last.
};

}  // namespace Halcyra
