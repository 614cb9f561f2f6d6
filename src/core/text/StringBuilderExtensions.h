#pragma once

#include <cstdint>
#include <string>

/// Appends numbers to a string without taking any memory but the string's own growth. Each returns the string.
/// The digits, after any sign, stand right-aligned in a field of at least `padAmount` characters.
namespace Halcyra::StringBuilderExtensions {

inline constexpr uint32_t DefaultDecimalPlaces = 5;
inline constexpr char DefaultPadChar = '0';

/// A base outside 2 to 16 is a logged assertion, and counts as 10.
std::string& Concat(std::string& builder, uint32_t value, uint32_t padAmount = 0, char padChar = DefaultPadChar,
                    uint32_t base = 10);
std::string& Concat(std::string& builder, int32_t value, uint32_t padAmount = 0, char padChar = DefaultPadChar,
                    uint32_t base = 10);

/// In fixed-point form, with halves rounded away from zero; or "NaN", "Infinity" or "-Infinity".
std::string& Concat(std::string& builder, float value, uint32_t decimalPlaces = DefaultDecimalPlaces,
                    uint32_t padAmount = 0, char padChar = DefaultPadChar);

}  // namespace Halcyra::StringBuilderExtensions
