#pragma once

#include <cctype>
#include <string>

#include "engine/reflect/TypeBuilder.h"

namespace Vell {

/// Describes one member of a settings record: templates store it, and scripts reach that of `Settings::Current()` as a
/// class-level property, under the same name with a capital.
template <auto Member, class Settings>
void DescribeSetting(TypeBuilder<Settings>& type, const char* name) {
  using Kind = std::remove_cvref_t<decltype(Settings::Current().*Member)>;
  std::string property = name;
  property.front() = static_cast<char>(std::toupper(property.front()));
  type.Field(name, Member)
      .StaticProperty(
          property, []() -> Kind { return Settings::Current().*Member; },
          [](const Kind& value) { Settings::Current().*Member = value; });
}

}  // namespace Vell
