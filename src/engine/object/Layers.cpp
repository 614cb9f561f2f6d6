#include "engine/object/Layers.h"

#include <algorithm>
#include <array>

#include "engine/base/Singleton.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

struct LayerNames : Singleton<LayerNames> {
  std::array<std::string, Layers::count> names{"Default", "", "Ignore Raycast", "", "Water", "UI"};
};

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  const auto& names = LayerNames::Instance().names;
  const auto found = std::ranges::find(names, name);
  return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string Layers::LayerToName(int layer) { return Mask(layer) ? LayerNames::Instance().names[layer] : ""; }

void Layers::SetName(int layer, std::string name) { At(LayerNames::Instance().names, layer) = std::move(name); }

int Layers::Load(const Json& json) {
  const int layer = json.IsText() ? NameToLayer(json.AsText()) : json.AsInt();
  if (!Mask(layer)) throw Error("there is no layer {}", json.Dump());
  return layer;
}

void LoadValue(LayerMask& mask, const Json& json, LoadContext& /*context*/) {
  if (json.IsNumber()) {
    mask = NarrowInteger<int>(json.AsInteger());
  } else if (json.IsText()) {
    mask = Layers::Mask(Layers::Load(json));
  } else {
    mask = 0;
    for (const Json& layer : json.Items()) mask.value |= Layers::Mask(Layers::Load(layer));
  }
}

void Layers::Describe(TypeBuilder<Layers>& type) {
  type.Static("NameToLayer", &NameToLayer).Static("LayerToName", &LayerToName).Static("Mask", &Mask);
}

}  // namespace Vell
