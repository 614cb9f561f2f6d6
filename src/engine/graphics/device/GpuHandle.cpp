/*
 * Makes and deletes one OpenGL object per handle, choosing the call by its kind, and keeps a total
 * tally and one per kind in step with that; a move leaves both alone, since only the name changes
 * hands.
 */
#include "engine/graphics/device/GpuHandle.h"

#include <epoxy/gl.h>

#include "engine/graphics/device/GlState.h"

namespace Vell {

GpuHandle::GpuHandle(GpuKind kind) : kind(kind) {
  // Called for its effect: the context must exist before the first OpenGL call below.
  GlState::Get();
  switch (kind) {
    case GpuKind::Texture:
      glGenTextures(1, &name);
      break;
    case GpuKind::Buffer:
      glGenBuffers(1, &name);
      break;
    case GpuKind::VertexArray:
      glGenVertexArrays(1, &name);
      break;
    case GpuKind::Framebuffer:
      glGenFramebuffers(1, &name);
      break;
    case GpuKind::Renderbuffer:
      glGenRenderbuffers(1, &name);
      break;
    case GpuKind::Program:
      name = glCreateProgram();
      break;
  }
  ++GlState::counters.liveObjects;
  ++live[static_cast<std::size_t>(kind)];
}

GpuHandle::~GpuHandle() {
  // A default-made or moved-from handle has no object, so it touches neither the context nor the
  // tallies.
  if (name == 0) return;
  GlState::Get().Forget(kind, name);
  switch (kind) {
    case GpuKind::Texture:
      glDeleteTextures(1, &name);
      break;
    case GpuKind::Buffer:
      glDeleteBuffers(1, &name);
      break;
    case GpuKind::VertexArray:
      glDeleteVertexArrays(1, &name);
      break;
    case GpuKind::Framebuffer:
      glDeleteFramebuffers(1, &name);
      break;
    case GpuKind::Renderbuffer:
      glDeleteRenderbuffers(1, &name);
      break;
    case GpuKind::Program:
      glDeleteProgram(name);
      break;
  }
  --GlState::counters.liveObjects;
  --live[static_cast<std::size_t>(kind)];
}

}  // namespace Vell
