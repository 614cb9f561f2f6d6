#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/reflect/Type.h"

namespace Vell {

class Json;
class LoadContext;

/// The names of the 32 layers. Layer 0 is "Default", 2 "Ignore Raycast", 4 "Water" and 5 "UI" unless renamed.
class Layers {
 public:
  static void Describe(TypeBuilder<Layers>& type);

  static constexpr int count = 32;

  /// -1 when no layer has the name.
  static int NameToLayer(std::string_view name);
  /// Empty for an unnamed layer or one out of range.
  static std::string LayerToName(int layer);
  static void SetName(int layer, std::string name);

  /// The layer's bit; 0 for a layer out of range.
  static constexpr int Mask(int layer) { return layer >= 0 && layer < count ? static_cast<int>(1u << layer) : 0; }

  /// A layer from its number or its name; throws when there is none.
  static int Load(const Json& json);
};

/// A set of layers. To scripts it is a number; templates may also give a layer's name or an array of layers.
struct LayerMask {
  int value = 0;

  constexpr LayerMask(int value = 0) : value(value) {}
  constexpr operator int() const { return value; }
  constexpr bool Contains(int layer) const { return (value & Layers::Mask(layer)) != 0; }

  using ScriptsSee = int;
};

void LoadValue(LayerMask& mask, const Json& json, LoadContext& context);

}  // namespace Vell
