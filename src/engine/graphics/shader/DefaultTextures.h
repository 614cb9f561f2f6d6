#pragma once

#include "engine/graphics/shader/ShaderSource.h"

namespace Vell {

/// The shared one-pixel texture of that kind. It is made again if it was destroyed.
Texture& TextureOf(DefaultTexture kind);

}  // namespace Vell
