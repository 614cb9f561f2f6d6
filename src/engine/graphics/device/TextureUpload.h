#pragma once

#include <cstdint>
#include <span>

namespace Vell {

struct PixelCodec;
class Texture;

/// Fills the 2D texture that is bound for editing, and makes its mip levels. Throws when the device cannot hold it.
void UploadPixels(const Texture& texture, const PixelCodec& codec, std::span<const uint8_t> data);

/// Whether the device can blend between pixels of that kind.
bool CanFilter(const PixelCodec& codec);

}  // namespace Vell
