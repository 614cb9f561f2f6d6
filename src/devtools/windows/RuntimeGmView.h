#pragma once

#include "devtools/shell/RuntimeViews.h"

namespace Halcyra {

class RuntimeGmView final : public RuntimeBaseView {
 public:
  RuntimeGmView() : RuntimeBaseView(RuntimeViewName::GM) {}
};

}  // namespace Halcyra
