/*
 * Keeps distinct keywords in a plain vector, searched from the front, in the order they were
 * switched on.
 */
#include "engine/graphics/KeywordSet.h"

#include <algorithm>

namespace Vell {

bool KeywordSet::Has(PropertyId keyword) const { return std::ranges::find(keywords, keyword) != keywords.end(); }

void KeywordSet::Set(PropertyId keyword, bool enabled) {
  if (!enabled) {
    std::erase(keywords, keyword);
  } else if (keyword != PropertyId() && !Has(keyword)) {
    // The default id and keywords already on are left out, so no keyword appears twice.
    keywords.push_back(keyword);
  }
}

std::vector<std::string> KeywordSet::Names() const {
  std::vector<std::string> names;
  for (const PropertyId keyword : keywords) names.push_back(keyword.Name());
  return names;
}

}  // namespace Vell
