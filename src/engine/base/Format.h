#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Vell {

/// One value for a format that is only known at run time. Formats in the source code use fmt instead.
class FormatArgument {
 public:
  /// No value; it prints as nothing.
  FormatArgument() = default;
  FormatArgument(bool flag) : value(std::string(flag ? "True" : "False")) {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(std::string text) : value(std::move(text)) {}
  FormatArgument(std::string_view text) : value(std::string(text)) {}
  FormatArgument(const char* text) : value(std::string(text)) {}
  template <std::integral T>
  FormatArgument(T number) : value(Integer{static_cast<uint64_t>(number), std::is_signed_v<T>, sizeof(T)}) {}

  /// The value as text. A number follows `format`: one of the letters D, E, F, G, N, P, R and X with an optional
  /// precision, or a picture such as "#,##0.00" with up to three sections (positive;negative;zero). Halves round away
  /// from zero. Throws for a letter that does not suit the number.
  std::string ToString(std::string_view format = {}) const;

 private:
  struct Integer {
    uint64_t bits;
    bool isSigned;
    size_t size;
  };

  std::variant<std::string, Integer, float, double> value;
};

/// Fills the items `{index[,width][:format]}` of a pattern; "{{" and "}}" are braces, and a negative width pads on the
/// right. Throws for a malformed pattern or an index without an argument.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  return FormatList(pattern, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

/// One number in a number format such as "F2", "0.00" or "X4".
inline std::string FormatNumber(const FormatArgument& number, std::string_view format) {
  return number.ToString(format);
}

}  // namespace Vell
