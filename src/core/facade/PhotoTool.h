#pragma once

#include <string_view>

#include "engine/object/Ref.h"

namespace Vell {
class Texture2D;
}

namespace Halcyra {

/// Decorates photos taken in the game before they are saved.
class PhotoTool {
 public:
  /// The smallest frame, in pixels a side, that has the corner tiles and the stretched rows that framing takes.
  static constexpr int smallestFrame = 200;

  /// A new picture 20 pixels wider and higher than the source, with the source in its middle and the frame's corner
  /// tiles (100 x 100) and edge strips blended over its border; or the source itself when there is no frame or the
  /// frame is smaller than 200 pixels a side. Only the memory copy is changed: encode it, or `Apply` it to draw it.
  /// Pixels of a tile that fall outside the picture, as they do for a source under 80 pixels a side, are left out.
  static Vell::Ref<Vell::Texture2D> PhotoAddFrame(const Vell::Ref<Vell::Texture2D>& source,
                                                  const Vell::Ref<Vell::Texture2D>& frame);
  /// Leaves the photo as it is: captions are not drawn into photos. Gives the source.
  static Vell::Ref<Vell::Texture2D> PhotoAddText(const Vell::Ref<Vell::Texture2D>& source, std::string_view text);
};

}  // namespace Halcyra
