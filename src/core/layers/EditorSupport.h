#pragma once

#include <string_view>

namespace Halcyra {

/// The walkable ground's layer, as the camera helpers use it.
struct EditorSupport {
  struct LayerName {
    static constexpr std::string_view Walkable = "Walkable";
  };

  /// -1 when the layer table has no "Walkable".
  struct LayerDefine {
    static int Walkable();
  };

  /// The bit of `LayerDefine::Walkable`, its index taken modulo 32; a missing layer therefore gives bit 31.
  struct LayerMask {
    static int Walkable();
  };
};

}  // namespace Halcyra
