/*
 * Answers questions about formats from tables and codecs: a name comes from the list at the
 * format's number, a size from its codec.
 */
#include "engine/graphics/TextureFormat.h"

#include "engine/base/Error.h"
#include "engine/graphics/FormatNames.h"
#include "engine/graphics/PixelCodec.h"

namespace Vell {

std::string_view NameOf(TextureFormat format) { return At(textureFormatNames, static_cast<int>(format)); }
std::string_view NameOf(RenderTextureFormat format) { return At(renderTextureFormatNames, static_cast<int>(format)); }

// Compares positions, so the order of the enumeration matters.
bool IsSupported(TextureFormat format) { return format <= TextureFormat::DXT5; }

size_t ByteSize(TextureFormat format, int width, int height) { return PixelCodec::Of(format).ByteSize(width, height); }

}  // namespace Vell
