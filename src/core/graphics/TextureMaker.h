#pragma once

#include "engine/base/Color.h"
#include "engine/object/Ref.h"

namespace Vell {
class Texture2D;
}

/// Draws small square textures for the developer overlays. Each is new, clamped, and belongs to the caller.
namespace Halcyra::TextureMaker {

using Made = Vell::Ref<Vell::Texture2D>;

/// One pixel, point-filtered.
Made Gray(float gray);
Made Monochromatic(Vell::Color color);

Made Gray(int size, float gray);
Made Monochromatic(int size, Vell::Color color);

/// A disc around the middle pixel.
Made Dot(int size, Vell::Color fg, Vell::Color bg);

/// One quarter in the foreground colour. The middle row and column belong to no quarter.
Made CornerTopLeft(int size, Vell::Color fg, Vell::Color bg);
Made CornerTopRight(int size, Vell::Color fg, Vell::Color bg);
Made CornerBottomLeft(int size, Vell::Color fg, Vell::Color bg);
Made CornerBottomRight(int size, Vell::Color fg, Vell::Color bg);

/// Two diagonals, each that many pixels wider on either side.
Made Cross(int size, int thickness, Vell::Color fg, Vell::Color bg);

}  // namespace Halcyra::TextureMaker
