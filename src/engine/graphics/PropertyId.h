#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace Vell {

/// The number that stands for the name of a shader property or keyword throughout the process.
/// A name converts to it by a table lookup, so code that runs every frame keeps its ids in constants.
class PropertyId {
 public:
  /// The id of the empty name, 0.
  constexpr PropertyId() = default;
  constexpr PropertyId(int value) : value(value) {}
  PropertyId(std::string_view name);
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

  constexpr int Value() const { return value; }

  /// The name behind the id; empty for a number that no name was given.
  const std::string& Name() const;

  /// The id of this name with "_ST" appended: a texture's scale (xy) and offset (zw).
  PropertyId ScaleAndOffset() const;

  constexpr auto operator<=>(const PropertyId&) const = default;

 private:
  int value = 0;
};

}  // namespace Vell
