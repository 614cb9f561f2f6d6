#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Halcyra {

/// A hint on how an authoring tool should draw a field. Nothing reads one at run time.
struct PropertyAttribute {};

/// A label for one value of an integer field.
struct EnumIntAttribute : PropertyAttribute {
  EnumIntAttribute(std::string label, int32_t value) : Label(std::move(label)), Value(value) {}

  std::string Label;
  int32_t Value;
};

/// An enumeration drawn with a label, and with its values in a given order.
struct EnumLabelAttribute : PropertyAttribute {
  explicit EnumLabelAttribute(std::string label = {}, std::vector<int32_t> order = {})
      : Label(std::move(label)), EnumOrder(std::move(order)) {}

  std::string Label;
  std::vector<int32_t> EnumOrder;
};

/// An enumeration drawn as a bit mask.
struct EnumMaskAttribute : PropertyAttribute {};
struct LayerAttribute : PropertyAttribute {};
struct LayerMaskAttribute : PropertyAttribute {};
struct TagAttribute : PropertyAttribute {};

}  // namespace Halcyra
