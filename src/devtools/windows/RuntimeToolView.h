#pragma once

#include "devtools/shell/RuntimeViews.h"

namespace Halcyra {

class RuntimeToolView final : public RuntimeBaseView {
 public:
  RuntimeToolView() : RuntimeBaseView(RuntimeViewName::TOOL) {}
};

}  // namespace Halcyra
