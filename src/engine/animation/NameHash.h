#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/reflect/Marshal.h"

namespace Vell {

class Json;
class LoadContext;

/// The number that stands for the name of a parameter, a state or a tag; 0 for the empty name.
/// Code, scripts and templates may give either the name or the number.
class NameHash {
 public:
  constexpr NameHash(int value = 0) : value(value) {}
  constexpr NameHash(std::string_view name) {
    uint32_t hash = 2166136261u;  // 32-bit FNV-1a.
    for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
    value = name.empty() ? 0 : static_cast<int>(hash);
  }
  constexpr NameHash(const char* name) : NameHash(std::string_view(name)) {}
  NameHash(const std::string& name) : NameHash(std::string_view(name)) {}

  constexpr int Value() const { return value; }
  constexpr bool operator==(const NameHash&) const = default;

 private:
  int value = 0;
};

void LoadValue(NameHash& hash, const Json& json, LoadContext& context);

template <>
struct Marshal<NameHash> {
  static constexpr Shape shape{Shape::Kind::Any};
  static NameHash Read(CallFrame& frame, int slot);
  static void Push(CallFrame& frame, NameHash hash) { frame.PushInteger(hash.Value()); }
};

}  // namespace Vell
