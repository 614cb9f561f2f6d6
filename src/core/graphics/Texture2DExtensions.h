#pragma once

#include "engine/graphics/TextureFormat.h"

namespace Vell {
class Texture2D;
}

namespace Halcyra::Texture2DExtensions {

/// Whether the format counts as having an alpha channel.
bool HasAlpha(Vell::TextureFormat format);
bool HasAlpha(const Vell::Texture2D& texture);

}  // namespace Halcyra::Texture2DExtensions
