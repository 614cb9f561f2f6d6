/*
 * Makes, binds, resolves and reads the framebuffers behind render textures. `Allocate` creates the
 * storage and a framebuffer for it; with multisampling, draws go to a renderbuffer and `Resolve`
 * later averages them into the texture that shaders sample. `Bind` marks a texture as drawn into,
 * and `Resolve` does its work just when that mark is set. Reading pixels and showing in the window
 * both resolve first. Bindings go through `GlState`, so its record of what is bound stays right.
 */
#include "engine/graphics/device/Framebuffers.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/device/GlState.h"
#include "engine/graphics/device/TargetFormat.h"

namespace Vell {
namespace {

using Numbers = TargetFormat::Numbers;

// Counts up from 1 and is never reused, so storage made anew is told apart from the old in the
// keys of `Bind`.
uint64_t lastAllocation = 0;

// Leaves the new framebuffer bound, so the attachments that follow land on it.
GpuHandle NewBoundFramebuffer() {
  GpuHandle framebuffer(GpuKind::Framebuffer);
  GlState::Get().BindFramebuffers(framebuffer.Name(), framebuffer.Name());
  return framebuffer;
}

GpuHandle NewRenderbuffer(const Texture& size, GLenum storage, int samples) {
  GpuHandle buffer(GpuKind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
  // A count of 1 is sent as 0, because OpenGL may round a count above 0 up to a larger one.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, storage, size.Width(), size.Height());
  return buffer;
}

// OpenGL lists the sample counts from the highest down, so asking for one number gets the most. A
// format without multisampling leaves the 1 in place.
int MostSamples(GLenum storage) {
  GLint most = 1;
  glGetInternalformativ(GL_RENDERBUFFER, storage, GL_SAMPLES, 1, &most);
  return std::max(most, 1);
}

bool BoundIsComplete() { return glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

// Scissor and write masks limit a clear too, so both are reset first.
void ClearBound(float alpha) {
  GlState::Get().SetScissor({});
  GlState::Get().Apply({});
  glClearColor(0, 0, 0, alpha);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Copy(unsigned from, const Texture& size, unsigned to, const PixelRect& area, GLbitfield buffers, GLenum filter) {
  // A blit obeys the scissor of the draw side, so a leftover one would cut the copy.
  GlState::Get().SetScissor({});
  GlState::Get().BindFramebuffers(from, to);
  glBlitFramebuffer(0, 0, size.Width(), size.Height(), area.x, area.y, area.x + area.width, area.y + area.height,
                    buffers, filter);
}

PixelRect WholeOf(const Texture& texture) { return {0, 0, texture.Width(), texture.Height()}; }

bool HoldsFloats(const RenderTexture& texture) { return TargetFormat::For(texture.Format()).numbers != Numbers::Fixed; }

}  // namespace

void Framebuffers::Allocate(RenderTexture& texture) {
  const TargetFormat& format = TargetFormat::For(texture.Format());
  static const bool filtersFloats = epoxy_has_gl_extension("GL_OES_texture_float_linear");
  // Filtering 32-bit floats needs an extension; depth is never marked as filterable.
  texture.filterable = format.numbers != Numbers::Depth && (format.numbers != Numbers::Float || filtersFloats);
  // Asking for 8 samples where the device has at most 4 gives 4.
  texture.deviceSamples = texture.Samples() > 1 ? std::min(texture.Samples(), MostSamples(format.storage)) : 1;
  texture.allocation = ++lastAllocation;
  // `glTexStorage2D` fixes size and format for good, so new storage needs a new texture.
  texture.RenewHandle();
  glTexStorage2D(texture.IsCube() ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D, texture.MipCount(), format.storage,
                 texture.Width(), texture.Height());

  if (texture.deviceSamples > 1) {
    // Must come before `colorSamples` is set: until then `AttachColor` attaches the texture
    // itself, afterwards the multisampled renderbuffer.
    texture.resolved = NewBoundFramebuffer();
    AttachColor(texture, {});
    texture.colorSamples = NewRenderbuffer(texture, format.storage, texture.deviceSamples);
  }
  // A texture without colour is its own depth attachment and needs no separate buffer.
  if (texture.HasColor() && texture.HasDepth()) {
    texture.depthBuffer = NewRenderbuffer(texture, GL_DEPTH24_STENCIL8, texture.deviceSamples);
  }
  texture.framebuffer = NewBoundFramebuffer();
  AttachDepth(texture);
  // Counts down so that the framebuffer ends with face 0 attached, which the short path in `Bind`
  // relies on. On the way each face is checked and cleared, as new storage has undefined contents.
  for (int face = texture.IsCube() ? 5 : 0; face >= 0; --face) {
    AttachColor(texture, static_cast<CubeFace>(face));
    if (!BoundIsComplete()) {
      texture.Release();
      throw Error("The device cannot make a render texture of {} x {} in the format {}", texture.Width(),
                  texture.Height(), NameOf(texture.Format()));
    }
    ClearBound(0);
  }
  // Makes the first `Resolve` fill the sampled texture and the mip levels, even if nothing has
  // been drawn.
  texture.drawnSinceRead = true;
}

void Framebuffers::AttachColor(const RenderTexture& texture, CubeFace face) {
  if (texture.colorSamples) {
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, texture.colorSamples.Name());
  } else if (texture.HasColor()) {
    const GLenum image = texture.IsCube() ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<int>(face) : GL_TEXTURE_2D;
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, image, texture.handle.Name(), 0);
  }
}

void Framebuffers::AttachDepth(const RenderTexture& texture) {
  if (texture.HasColor()) {
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              texture.depthBuffer.Name());
  } else {
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, texture.handle.Name(), 0);
  }
}

// The texture's own framebuffer serves its first face with its own depth. Other faces, or depth
// lent by another texture, use a second framebuffer, whose attachments change just when the key
// does.
void Framebuffers::Bind(RenderTexture& color, RenderTexture* depth, CubeFace face) {
  color.Allocate();
  color.drawnSinceRead = true;
  RenderTexture& lender = depth ? *depth : color;
  if (&lender == &color && face == CubeFace::PositiveX) {
    return GlState::Get().BindFramebuffers(color.framebuffer.Name(), color.framebuffer.Name());
  }

  lender.Allocate();
  if (!color.variant) color.variant = GpuHandle(GpuKind::Framebuffer);
  GlState::Get().BindFramebuffers(color.variant.Name(), color.variant.Name());
  // Six keys per allocation keep the faces apart: allocation 7 covers 42 to 47, and 8 starts at
  // 48.
  const uint64_t key = lender.allocation * 6 + static_cast<int>(face);
  if (color.variantKey == key) return;
  AttachColor(color, face);
  AttachDepth(lender);
  const bool complete = BoundIsComplete();
  // Allocations start at 1, so no real key is 0. After a failure the next `Bind` therefore
  // attaches and checks again instead of taking the short way out.
  color.variantKey = complete ? key : 0;
  if (!complete) throw Error("A colour target and a depth target must have the same number of samples");
}

void Framebuffers::Resolve(RenderTexture& texture) {
  // Comes before the mark is read, since allocating sets it.
  texture.Allocate();
  if (!std::exchange(texture.drawnSinceRead, false)) return;
  if (texture.resolved) {
    Copy(texture.framebuffer.Name(), texture, texture.resolved.Name(), WholeOf(texture), GL_COLOR_BUFFER_BIT,
         GL_NEAREST);
  }
  // The lower levels are computed from level 0, so the samples must have been averaged into it by
  // now.
  if (texture.MipCount() > 1) {
    GlState::Get().BindTextureToEdit(texture.handle.Name(), texture.IsCube());
    glGenerateMipmap(texture.IsCube() ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D);
  }
}

void Framebuffers::CopyDepth(RenderTexture& source, RenderTexture& destination) {
  source.Allocate();
  destination.Allocate();
  // A blit from a multisampled source cannot scale, so such a source needs a destination of equal
  // size.
  if (!source.HasDepth() || !destination.HasDepth() || destination.deviceSamples > 1 ||
      (source.deviceSamples > 1 && WholeOf(source) != WholeOf(destination))) {
    throw Error("Depth cannot be copied from \"{}\" to \"{}\"", source.Name(), destination.Name());
  }
  Copy(source.framebuffer.Name(), source, destination.framebuffer.Name(), WholeOf(destination),
       GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
}

// `glReadPixels` cannot read a multisampled framebuffer, so the averaged one is preferred where it
// exists.
unsigned Framebuffers::ResolvedName(const RenderTexture& texture) {
  return (texture.resolved ? texture.resolved : texture.framebuffer).Name();
}

void Framebuffers::BindToRead(RenderTexture& texture, const PixelRect& area, CubeFace face) {
  if (!texture.HasColor()) throw Error("A depth texture has no colour to read");
  if (!area.FitsIn(texture.Width(), texture.Height())) throw Error("The area to read lies outside the render target");
  Resolve(texture);
  // The texture's own framebuffer has just the first face attached, so `Bind` supplies the wanted
  // one.
  if (texture.IsCube()) return Bind(texture, nullptr, face);
  GlState::Get().BindFramebuffers(ResolvedName(texture), texture.framebuffer.Name());
}

std::vector<Color> Framebuffers::ReadColors(RenderTexture& texture, const PixelRect& area, CubeFace face) {
  BindToRead(texture, area, face);
  // Widened before multiplying, so that a large area does not overflow `int`.
  const size_t count = static_cast<size_t>(area.width) * area.height;
  if (HoldsFloats(texture)) {
    std::vector<Color> colors(count);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_FLOAT, colors.data());
    return colors;
  }
  std::vector<Color32> bytes(count);
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  return {bytes.begin(), bytes.end()};
}

Bitmap Framebuffers::ReadBitmap(RenderTexture& texture) {
  Bitmap bitmap(texture.Width(), texture.Height());
  // Float targets cannot be relied on to be read as bytes, so they are read as floats and
  // converted pixel by pixel.
  if (HoldsFloats(texture)) {
    std::ranges::transform(ReadColors(texture, WholeOf(texture)), bitmap.pixels.begin(),
                           [](const Color& color) { return Color32(color); });
  } else {
    BindToRead(texture, WholeOf(texture), {});
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  }
  return bitmap;
}

void Framebuffers::ShowInWindow(RenderTexture& texture, const PixelRect& area) {
  Resolve(texture);
  // Framebuffer 0 is the window. All of it is cleared to opaque black before the picture is
  // stretched over its area.
  GlState::Get().BindFramebuffers(0, 0);
  ClearBound(1);
  Copy(ResolvedName(texture), texture, 0, area, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void Framebuffers::Submit() {
  // The driver may wait here for the frame's commands to leave.
  const GlCallTimer timer;
  glFlush();
}

}  // namespace Vell
