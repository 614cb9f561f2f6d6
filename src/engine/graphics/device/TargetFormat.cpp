/*
 * Picks how a render-texture format is stored by looking up its row in a table and following the
 * fallbacks until the device can draw into one. Row first replaces the two default formats, which
 * have no row of their own. BytesOf skips the device check, so its answer may differ from the
 * bytes of the row that For returns.
 */
#include "engine/graphics/device/TargetFormat.h"

#include <epoxy/gl.h>

#include <span>

#include "engine/base/Error.h"
#include "engine/window/Window.h"

namespace Vell {
namespace {

using enum RenderTextureFormat;
using Numbers = TargetFormat::Numbers;

/// In the order of `RenderTextureFormat`.
constexpr TargetFormat formats[] = {
    {ARGB32, GL_RGBA8, 4, Numbers::Fixed, ARGB32},    {Depth, GL_DEPTH24_STENCIL8, 4, Numbers::Depth, Depth},
    {ARGBHalf, GL_RGBA16F, 8, Numbers::Half, ARGB32}, {Shadowmap, GL_DEPTH24_STENCIL8, 4, Numbers::Depth, Depth},
    {RGB565, GL_RGB565, 2, Numbers::Fixed, ARGB32},   {ARGB2101010, GL_RGB10_A2, 4, Numbers::Fixed, ARGB32},
    {ARGB64, 0, 8, Numbers::Fixed, ARGBHalf},         {ARGBFloat, GL_RGBA32F, 16, Numbers::Float, ARGBHalf},
    {ARGBInt, 0, 16, Numbers::Fixed, ARGBFloat},      {RGHalf, GL_RG16F, 4, Numbers::Half, ARGB32},
    {RFloat, GL_R32F, 4, Numbers::Float, RHalf},      {RHalf, GL_R16F, 2, Numbers::Half, ARGB2101010},
    {R8, GL_R8, 1, Numbers::Fixed, ARGB32},
};

const TargetFormat& Row(RenderTextureFormat format) {
  const std::span rows = formats;
  return At(rows, static_cast<int>(TargetFormat::Concrete(format)));
}

bool CanDrawInto(const TargetFormat& row) {
  // The context must be there before the version and extensions are asked for; the answers are
  // then kept for good.
  Window::RequireContext();
  static const bool floats = epoxy_gl_version() >= 32 || epoxy_has_gl_extension("GL_EXT_color_buffer_float");
  static const bool halves = floats || epoxy_has_gl_extension("GL_EXT_color_buffer_half_float");
  if (row.numbers == Numbers::Float) return floats;
  return row.numbers == Numbers::Half ? halves : row.storage != 0;
}

}  // namespace

// Where only half floats can be drawn, ARGBInt has no storage and goes to ARGBFloat, then to
// ARGBHalf. Each chain ends at a fixed or depth row that has storage, so the recursion stops.
const TargetFormat& TargetFormat::For(RenderTextureFormat format) {
  const TargetFormat& row = Row(format);
  return CanDrawInto(row) ? row : For(row.fallback);
}

int TargetFormat::BytesOf(RenderTextureFormat format) { return Row(format).bytes; }

RenderTextureFormat TargetFormat::Concrete(RenderTextureFormat format) {
  if (format == Default) return ARGB32;
  return format == DefaultHDR ? ARGBHalf : format;
}

}  // namespace Vell
