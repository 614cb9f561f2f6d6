#pragma once

#include "devtools/shell/RuntimeViews.h"

namespace Halcyra {

class RuntimeSceneView final : public RuntimeBaseView {
 public:
  RuntimeSceneView() : RuntimeBaseView(RuntimeViewName::SCENE_EDIT) {}
};

}  // namespace Halcyra
