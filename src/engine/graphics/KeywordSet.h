#pragma once

#include <string>
#include <vector>

#include "engine/graphics/PropertyId.h"

namespace Vell {

/// The shader keywords that are switched on somewhere: in a material, in one draw or everywhere.
class KeywordSet {
 public:
  bool Has(PropertyId keyword) const;
  void Set(PropertyId keyword, bool enabled);
  void Clear() { keywords.clear(); }
  bool IsEmpty() const { return keywords.empty(); }

  /// The keywords, in the order they were switched on.
  const std::vector<PropertyId>& Ids() const { return keywords; }
  std::vector<std::string> Names() const;

 private:
  std::vector<PropertyId> keywords;
};

}  // namespace Vell
