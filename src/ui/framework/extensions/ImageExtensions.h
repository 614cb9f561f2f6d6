#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/tasks/Task.h"

namespace Vell::UI {
class Image;
class RawImage;
}  // namespace Vell::UI

// Pictures loaded into an image or a raw image. `complete` may be missing.

namespace Halcyra {

namespace ImageExtensions {

/// Gives the image the pooled sprite `bundleName:spriteName`, holding a reference of its own, then runs `complete`.
/// A sprite that does not load ends this silently; one that arrives after the image has gone is given back.
void LoadSprite(Vell::UI::Image& image, const std::string& bundleName, const std::string& spriteName,
                const Vell::Action& complete);

}  // namespace ImageExtensions

namespace RawImageExtensions {

/// Shows the picture at a path ("file://" is put in front unless it is a file, HTTP or HTTPS address), then runs
/// `complete`. The texture shown before goes, unless a bundle made it. A load that fails or gives no picture is
/// logged and leaves the old texture.
void LoadSprite(Vell::UI::RawImage& image, const std::string& imagePath, const Vell::Action& complete);
/// Loads nothing and never calls back: raw images from bundles go through `UIVariableBindRawImage`.
void LoadSprite(Vell::UI::RawImage& image, const std::string& bundle, const std::string& asset,
                const Vell::Action& complete);

}  // namespace RawImageExtensions

/// Gives the scripts the raw image's members above.
void RegisterImageExtensions();

}  // namespace Halcyra
