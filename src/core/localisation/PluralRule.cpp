/*
 * Turns a plural formula into a flat list of nodes once, then walks that list for each count. The
 * parser reads by recursive descent and appends a node after its operands, which refer to each
 * other by index. Evaluation starts from the last node, the root. Reading and evaluating share one
 * operator table, so a node stores just its operator's row.
 */
#include "core/localisation/PluralRule.h"

#include <algorithm>
#include <charconv>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Halcyra {
namespace {

using Number = uint64_t;

/// It bounds the depth of the recursion, in reading and in evaluating.
constexpr size_t mostTokens = 500;

// Divisors are checked at evaluation, because a formula such as "10 % n" fails for a count of zero
// alone.
Number Divisor(Number value) {
  if (value == 0) throw Vell::Error("The plural rule divides by zero.");
  return value;
}

struct Operator {
  std::string_view token;
  int precedence;
  Number (*apply)(Number, Number);
};

// A token comes before any shorter one that it starts with.
constexpr Operator operators[] = {
    {"==", 3, [](Number a, Number b) -> Number { return a == b; }},
    {"!=", 3, [](Number a, Number b) -> Number { return a != b; }},
    {"||", 1, [](Number a, Number b) -> Number { return a || b; }},
    {"&&", 2, [](Number a, Number b) -> Number { return a && b; }},
    {"<=", 4, [](Number a, Number b) -> Number { return a <= b; }},
    {">=", 4, [](Number a, Number b) -> Number { return a >= b; }},
    {"<", 4, [](Number a, Number b) -> Number { return a < b; }},
    {">", 4, [](Number a, Number b) -> Number { return a > b; }},
    {"+", 5, [](Number a, Number b) { return a + b; }},
    {"-", 5, [](Number a, Number b) { return a - b; }},
    {"*", 6, [](Number a, Number b) { return a * b; }},
    {"/", 6, [](Number a, Number b) { return a / Divisor(b); }},
    {"%", 6, [](Number a, Number b) { return a % Divisor(b); }},
};
// "!x" is stored as "x == 0" through this row, so "==" must stay first in the table.
constexpr size_t equalsRow = 0;

}  // namespace

/// Each step reads one expression and gives the index of its node.
class PluralRule::Parser {
 public:
  Parser(std::string_view formula, std::vector<Node>& nodes) : rest(Vell::Strings::Trim(formula)), nodes(nodes) {}

  // Text left after a whole expression is an error: "n 1" stops after "n" and fails at "1".
  void ReadAll() {
    ReadChoice();
    if (!rest.empty()) Fail();
  }

 private:
  using enum Node::Kind;

  size_t ReadChoice() {
    const size_t condition = ReadBinary(0);
    if (!Accept("?")) return condition;
    const size_t ifTrue = ReadChoice();
    if (!Accept(":")) Fail();
    // The last branch is read as a whole choice, so "a ? 0 : b ? 1 : 2" groups to the right, as in
    // C. Braces evaluate in order, which puts that branch's nodes before this one.
    return Add({Choice, 0, {condition, ifTrue, ReadChoice()}});
  }

  /// Takes the operators that bind more tightly than the given precedence.
  size_t ReadBinary(int precedence) {
    for (size_t left = ReadOperand();;) {
      const auto next =
          std::ranges::find_if(operators, [&](const Operator& each) { return rest.starts_with(each.token); });
      // Equal precedence ends the inner call, which makes operators group to the left: "9-3-2"
      // gives (9-3)-2 = 4. In "n%10==1" the call after "%" returns 10 at "==", as 3 <= 6, and "=="
      // then takes n%10 as its left side.
      if (next == std::end(operators) || next->precedence <= precedence) return left;
      Skip(next->token.size());
      left = Add({Binary, static_cast<uint64_t>(next - operators), {left, ReadBinary(next->precedence)}});
    }
  }

  size_t ReadOperand() {
    if (Accept("n")) return Add({Count});
    if (Accept("!")) return Add({Binary, equalsRow, {ReadOperand(), Add({Number, 0})}});
    if (Accept("(")) {
      const size_t inner = ReadChoice();
      if (!Accept(")")) Fail();
      return inner;
    }
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // A missing number and one beyond 64 bits both end here.
    if (error != std::errc()) Fail();
    Skip(end - rest.data());
    return Add({Number, value});
  }

  bool Accept(std::string_view token) {
    if (!rest.starts_with(token)) return false;
    Skip(token.size());
    return true;
  }

  void Skip(size_t tokenLength) {
    // Every token passes through here, parentheses and "!" included, so nesting cannot outgrow the
    // limit.
    if (++tokens > mostTokens) throw Vell::Error("The plural rule is too long.");
    rest = Vell::Strings::TrimStart(rest.substr(tokenLength));
  }

  size_t Add(const Node& node) {
    nodes.push_back(node);
    return nodes.size() - 1;
  }

  [[noreturn]] void Fail() const {
    throw Vell::Error("The plural rule is malformed before \"{}\".", rest.substr(0, 20));
  }

  std::string_view rest;
  std::vector<Node>& nodes;
  size_t tokens = 0;
};

PluralRule::PluralRule(std::string_view formula) { Parser(formula, nodes).ReadAll(); }

uint64_t PluralRule::Evaluate(const Node& node, uint64_t n) const {
  const auto operand = [&](size_t place) { return Evaluate(nodes[node.operands[place]], n); };
  if (node.kind == Node::Kind::Number) return node.value;
  if (node.kind == Node::Kind::Count) return n;
  if (node.kind == Node::Kind::Choice) return operand(operand(0) ? 1 : 2);

  const Operator& binary = operators[node.value];
  const uint64_t left = operand(0);
  // A left side that settles "||" or "&&" leaves the right one unevaluated, as in C. With n = 0,
  // "n != 0 && 10 % n == 0" gives 0 and does not throw.
  const bool decided = binary.token == (left ? "||" : "&&");
  return decided ? left != 0 : binary.apply(left, operand(1));
}

}  // namespace Halcyra
