#pragma once

#include "engine/ui/graphics/Image.h"

namespace Vell::UI {

/// Which share of a filled image shows; `Image` explains the values.
struct Fill {
  Image::FillMethod method = Image::FillMethod::Horizontal;
  int origin = 0;
  bool clockwise = true;
  float amount = 1;
};

/// Adds the quads of that share of a textured rectangle.
void AddFilledRect(VertexBuilder& builder, const Rect& rect, Color32 color, const Rect& uv, const Fill& fill);

}  // namespace Vell::UI
