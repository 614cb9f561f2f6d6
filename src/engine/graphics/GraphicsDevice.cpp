/*
 * Answers questions about the graphics device by asking OpenGL directly. Each question first calls
 * Window::RequireContext, because OpenGL can only answer with a current context; the counters and
 * the counts by kind are the engine's own books and skip that step. Describe registers the answers
 * as static properties and reads two of the counters through Counters.
 */
#include "engine/graphics/GraphicsDevice.h"

#include <epoxy/gl.h>

#include "engine/graphics/device/GlState.h"
#include "engine/graphics/device/GpuHandle.h"
#include "engine/graphics/device/TargetFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/window/Window.h"

namespace Vell {
namespace {

std::string AskText(GLenum question) {
  Window::RequireContext();
  const GLubyte* answer = glGetString(question);
  // glGetString returns null when it fails, and a std::string must not be built from null, so that
  // becomes an empty text.
  return answer ? reinterpret_cast<const char*>(answer) : "";
}

int AskNumber(GLenum question) {
  Window::RequireContext();
  // OpenGL leaves this untouched when it rejects the question, so the result is then 0.
  GLint answer = 0;
  glGetIntegerv(question, &answer);
  return answer;
}

}  // namespace

std::string GraphicsDevice::Name() { return AskText(GL_RENDERER); }
std::string GraphicsDevice::Vendor() { return AskText(GL_VENDOR); }
std::string GraphicsDevice::Version() { return AskText(GL_VERSION); }
int GraphicsDevice::MaxTextureSize() { return AskNumber(GL_MAX_TEXTURE_SIZE); }
// This refers to the live totals, so whoever wants a difference must copy the first reading.
const GraphicsCounters& GraphicsDevice::Counters() { return GlState::counters; }

std::map<std::string, int64_t> GraphicsDevice::LiveObjectsByKind() {
  static constexpr std::array<std::pair<const char*, GpuKind>, GpuKindCount> kinds{{
      {"Texture", GpuKind::Texture},
      {"Buffer", GpuKind::Buffer},
      {"VertexArray", GpuKind::VertexArray},
      {"Framebuffer", GpuKind::Framebuffer},
      {"Renderbuffer", GpuKind::Renderbuffer},
      {"Program", GpuKind::Program},
  }};
  std::map<std::string, int64_t> counts;
  for (const auto& [name, kind] : kinds) counts[name] = GpuHandle::LiveCount(kind);
  return counts;
}

int GraphicsDevice::ShaderLevel() {
  Window::RequireContext();
  // Asked once, after a context exists. Epoxy gives ten times the major version plus the minor, so
  // 3.2 arrives as 32 and yields 50, and 3.0 as 30 and yields 35.
  static const int version = epoxy_gl_version();
  if (version >= 32) return 50;
  return version == 31 ? 45 : 35;
}

int GraphicsDevice::MemoryMegabytes() {
  Window::RequireContext();
  if (!epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) return 0;
  // The extension counts in kilobytes: 8388608 becomes 8192 megabytes.
  return AskNumber(GL_GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX) / 1024;
}

bool GraphicsDevice::Supports(RenderTextureFormat format) {
  return TargetFormat::For(format).format == TargetFormat::Concrete(format);
}

void GraphicsDevice::Describe(TypeBuilder<GraphicsDevice>& type) {
  type.StaticProperty("Name", &Name)
      .StaticProperty("Vendor", &Vendor)
      .StaticProperty("Version", &Version)
      .StaticProperty("ShaderLevel", &ShaderLevel)
      .StaticProperty("MemoryMegabytes", &MemoryMegabytes)
      .StaticProperty("MaxTextureSize", &MaxTextureSize)
      .StaticProperty("DrawCalls", [] { return Counters().drawCalls; })
      .StaticProperty("LiveObjects", [] { return Counters().liveObjects; })
      .StaticProperty("LiveObjectsByKind", &LiveObjectsByKind)
      .Static("Supports", &Supports);
}

}  // namespace Vell
