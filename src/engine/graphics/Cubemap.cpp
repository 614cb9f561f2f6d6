/*
 * Keeps the six faces in memory and sends them to OpenGL only when Prepare finds them marked as
 * changed. Callers count rows from the bottom while the faces are stored from the top, so each
 * access to a pixel turns y over. Edits collect in memory until Apply sets the mark.
 */
#include "engine/graphics/Cubemap.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/graphics/device/GlState.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

// The faces are kept top row first, as OpenGL takes them.

Ref<Cubemap> Cubemap::New(int size, bool mipmaps) {
  CheckSize(size, size);
  Ref<Cubemap> cube = Create<Cubemap>();
  cube->SetSize(size, size, mipmaps);
  cube->SetWrap(TextureWrap::Clamp);
  cube->faces.fill(Bitmap(size, size));
  return cube;
}

Ref<Cubemap> Cubemap::FromStrip(const Bitmap& strip, bool mipmaps) {
  const int size = strip.height;
  if (strip.width != 6 * size) throw Error("A cube map's picture must be six times as wide as it is high");
  Ref<Cubemap> cube = New(size, mipmaps);
  for (int face = 0; face < 6; ++face) {
    for (int y = 0; y < size; ++y) std::copy_n(&strip.At(face * size, y), size, &cube->faces[face].At(0, size - 1 - y));
  }
  return cube;
}

Ref<Object> Cubemap::Clone() const {
  // New sets its own wrap mode, so the sampling settings are copied after it. The copy starts out
  // marked for upload and gets its own texture when it is first prepared.
  const Ref<Cubemap> copy = New(Width(), MipCount() > 1);
  copy->faces = faces;
  copy->CopySampling(*this);
  return copy;
}

Color Cubemap::GetPixel(CubeFace face, int x, int y) const {
  // In a face 4 high, y 0 is row 3. Any negative y is treated as -1, which gives row 4, so At
  // throws and the subtraction cannot overflow.
  return At(faces, static_cast<int>(face)).At(x, Height() - 1 - std::max(y, -1));
}

void Cubemap::SetPixel(CubeFace face, int x, int y, const Color& color) {
  At(faces, static_cast<int>(face)).At(x, Height() - 1 - std::max(y, -1)) = color;
}

void Cubemap::SetPixels(CubeFace face, std::span<const Color> colors) {
  for (int i = 0; i < Width() * Height(); ++i) SetPixel(face, i % Width(), i / Width(), At(colors, i));
}

void Cubemap::Prepare() {
  if (!needsUpload) return;
  // The OpenGL calls below act on whichever texture is bound, so the handle has to be renewed
  // before them.
  RenewHandle();
  // OpenGL numbers its six face targets in a row, in the order of CubeFace, so counting up goes
  // through them all.
  for (GLenum image = GL_TEXTURE_CUBE_MAP_POSITIVE_X; const Bitmap& face : faces) {
    glTexImage2D(image++, 0, GL_RGBA8, face.width, face.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, face.pixels.data());
  }
  if (MipCount() > 1) glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
  ++GlState::counters.dataUploads;
  needsUpload = false;
}

int64_t Cubemap::MemorySize() const {
  const int64_t largest = int64_t{Width()} * Height() * 4 * 6;
  // Each smaller level needs a quarter of the one before, which adds up to about a third: faces of
  // 4 x 4 count 384 bytes, or 512 with mipmaps.
  return MipCount() > 1 ? largest + largest / 3 : largest;
}

void Cubemap::Describe(TypeBuilder<Cubemap>& type) {
  type.Static("New", &Cubemap::New, false)
      .Method("GetPixel", &Cubemap::GetPixel)
      .Method("SetPixel", &Cubemap::SetPixel)
      .Method("SetPixels", &Cubemap::SetPixels)
      .Method("Apply", &Cubemap::Apply);
}

}  // namespace Vell
