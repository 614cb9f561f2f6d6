/*
 * Keeps a copy of the OpenGL state and passes on just what differs from it. Bindings, viewport and
 * scissor are compared one by one through `Update`; the settings of a pass go through `Apply`,
 * which compares them in groups and sends the groups that changed. The copy holds as long as
 * changes to this state are made here, and `Forget` must be told of deleted objects. Both paths
 * count the changes, and `GlCallTimer` adds up the time spent in calls.
 */
#include "engine/graphics/device/GlState.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/base/Math.h"
#include "engine/graphics/RenderState.h"
#include "engine/graphics/device/MeshBuffers.h"
#include "engine/window/Window.h"

namespace Vell {
namespace {

using enum StateSlot;

// Each list is in the order of its enumeration in RenderState.h.
constexpr GLenum factors[] = {GL_ZERO,
                              GL_ONE,
                              GL_DST_COLOR,
                              GL_SRC_COLOR,
                              GL_ONE_MINUS_DST_COLOR,
                              GL_SRC_ALPHA,
                              GL_ONE_MINUS_SRC_COLOR,
                              GL_DST_ALPHA,
                              GL_ONE_MINUS_DST_ALPHA,
                              GL_SRC_ALPHA_SATURATE,
                              GL_ONE_MINUS_SRC_ALPHA};
constexpr GLenum blendOperations[] = {GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT, GL_MIN, GL_MAX};
// Both ends are `GL_ALWAYS`, so 0 and 8 alike let everything pass.
constexpr GLenum comparisons[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                  GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr GLenum culledFaces[] = {GL_NONE, GL_FRONT, GL_BACK};
constexpr GLenum stencilOperations[] = {GL_KEEP, GL_ZERO,   GL_REPLACE,   GL_INCR,
                                        GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};

/// The number may come from a script, so one outside the list takes its nearest end.
template <size_t Size>
GLenum Pick(const GLenum (&list)[Size], float number) {
  // For `culledFaces`, 7 gives `GL_BACK` and -2 gives `GL_NONE`.
  return list[std::clamp<int>(Math::ToInt(number), 0, Size - 1)];
}

// Returns whether OpenGL still has to be told. The copy is already changed by then, so the caller
// must make the call.
template <class T>
bool Update(T& mirrored, const T& value) {
  if (mirrored == value) return false;
  mirrored = value;
  ++GlState::counters.stateChanges;
  return true;
}

void Enable(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

void SendBlend(const StateValues& values) {
  const std::array chosen{Pick(factors, values[SourceBlend]), Pick(factors, values[DestinationBlend]),
                          Pick(factors, values[SourceAlphaBlend]), Pick(factors, values[DestinationAlphaBlend])};
  const GLenum operation = Pick(blendOperations, values[StateSlot::BlendOperation]);
  // Adding the source times one to the target times zero is plain overwriting, so blending can be
  // off.
  Enable(GL_BLEND, operation != GL_FUNC_ADD || chosen != std::array<GLenum, 4>{GL_ONE, GL_ZERO, GL_ONE, GL_ZERO});
  glBlendFuncSeparate(chosen[0], chosen[1], chosen[2], chosen[3]);
  glBlendEquation(operation);
}

void SendCull(const StateValues& values) {
  const GLenum face = Pick(culledFaces, values[Cull]);
  Enable(GL_CULL_FACE, face != GL_NONE);
  // `glCullFace` does not accept `GL_NONE`, so with culling off the old face stays set.
  if (face != GL_NONE) glCullFace(face);
}

void SendDepth(const StateValues& values) {
  const GLenum test = Pick(comparisons, values[DepthTest]);
  const bool writes = values[DepthWrite] != 0;
  // OpenGL writes no depth while the test is disabled, so a pass that writes keeps it on even if
  // its comparison always passes.
  Enable(GL_DEPTH_TEST, writes || test != GL_ALWAYS);
  glDepthFunc(test);
  glDepthMask(writes);
}

void SendOffset(const StateValues& values) {
  Enable(GL_POLYGON_OFFSET_FILL, values[OffsetFactor] != 0 || values[OffsetUnits] != 0);
  glPolygonOffset(values[OffsetFactor], values[OffsetUnits]);
}

void SendColorMask(const StateValues& values) {
  const int mask = Math::ToInt(values[StateSlot::ColorMask]);
  using Bits = Vell::ColorMask;
  glColorMask((mask & Bits::Red) != 0, (mask & Bits::Green) != 0, (mask & Bits::Blue) != 0, (mask & Bits::Alpha) != 0);
}

void SendStencil(const StateValues& values) {
  const GLenum test = Pick(comparisons, values[StencilTest]);
  const GLenum pass = Pick(stencilOperations, values[StencilPass]);
  const GLenum depthFail = Pick(stencilOperations, values[StencilDepthFail]);
  // The action for a failed stencil test is left out of this check, because it matters just when
  // the test can fail, and then the first condition holds.
  Enable(GL_STENCIL_TEST, test != GL_ALWAYS || pass != GL_KEEP || depthFail != GL_KEEP);
  glStencilFunc(test, Math::ToInt(values[StencilReference]), Math::ToInt(values[StencilReadMask]));
  glStencilOp(Pick(stencilOperations, values[StencilFail]), depthFail, pass);
  // Sent even when the test is off, because clearing the stencil obeys this mask.
  glStencilMask(Math::ToInt(values[StencilWriteMask]));
}

/// A run of settings that are sent together.
struct StateGroup {
  // Both ends are included, so the slots of a group must be neighbours in `StateSlot`.
  StateSlot first;
  StateSlot last;
  void (*send)(const StateValues&);
};

// A new slot must fall within one of these ranges, or a change to it alone is never sent.
constexpr StateGroup stateGroups[] = {
    {SourceBlend, StateSlot::BlendOperation, SendBlend},
    {Cull, Cull, SendCull},
    {DepthWrite, DepthTest, SendDepth},
    {OffsetFactor, OffsetUnits, SendOffset},
    {StateSlot::ColorMask, StateSlot::ColorMask, SendColorMask},
    {StencilReference, StencilWriteMask, SendStencil},
};

bool Differ(const StateValues& a, const StateValues& b, const StateGroup& group) {
  for (auto slot = static_cast<size_t>(group.first); slot <= static_cast<size_t>(group.last); ++slot) {
    if (a.values[slot] != b.values[slot]) return true;
  }
  return false;
}

}  // namespace

// The first call creates the instance, so a context is needed by then.
GlState& GlState::Get() {
  static GlState instance;
  return instance;
}

GlState::GlState() {
  Window::RequireContext();
  // Rows of pixels are packed without gaps: five pixels of three bytes take 15 bytes, where the
  // default alignment of 4 would expect 16.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDisable(GL_DITHER);
  MeshBuffers::SetMissingChannels();
}

void GlState::UseProgram(unsigned name) {
  if (Update(program, name)) glUseProgram(name);
}

void GlState::BindVertexArray(unsigned name) {
  if (Update(vertexArray, name)) glBindVertexArray(name);
}

void GlState::BindFramebuffers(unsigned read, unsigned draw) {
  if (Update(readFramebuffer, read)) glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
  if (Update(drawFramebuffer, draw)) glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw);
}

void GlState::SelectUnit(int unit) {
  if (Update(activeUnit, unit)) glActiveTexture(GL_TEXTURE0 + unit);
}

// The name alone is compared, since a texture keeps the kind of target it was first bound to. When
// it is already bound, the active unit is left as it was.
void GlState::BindTexture(int unit, unsigned name, bool cube) {
  if (!Update(textures.at(unit), name)) return;
  SelectUnit(unit);
  glBindTexture(cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D, name);
}

void GlState::BindTextureToEdit(unsigned name, bool cube) {
  // `BindTexture` returns early if the texture is already bound, without selecting the unit.
  // Without this line, later edits could then hit a texture on another unit.
  SelectUnit(EditUnit);
  BindTexture(EditUnit, name, cube);
}

void GlState::SetViewport(const PixelRect& value) {
  // OpenGL rejects negative sizes, so they become 0.
  if (Update(viewport, value)) glViewport(value.x, value.y, std::max(value.width, 0), std::max(value.height, 0));
}

// No value turns the test off, while an empty rectangle keeps it on and lets nothing through.
void GlState::SetScissor(const std::optional<PixelRect>& value) {
  if (!Update(scissor, value)) return;
  Enable(GL_SCISSOR_TEST, value.has_value());
  if (value) glScissor(value->x, value->y, std::max(value->width, 0), std::max(value->height, 0));
}

void GlState::SetFrontIsClockwise(bool value) {
  if (Update(frontIsClockwise, value)) glFrontFace(value ? GL_CW : GL_CCW);
}

void GlState::Apply(const StateValues& values) {
  if (state == values) return;
  for (const StateGroup& group : stateGroups) {
    // The first call has nothing to compare with and sends all groups. Later, a change of culling
    // alone sends just that group.
    if (state && !Differ(*state, values, group)) continue;
    group.send(values);
    ++counters.stateChanges;
  }
  state = values;
}

// OpenGL may give a deleted object's name to a new one. If the copy still held that name, binding
// the new object would be skipped. Deleting a bound texture, vertex array or framebuffer resets
// its binding to 0, and the copy follows.
void GlState::Forget(GpuKind kind, unsigned name) {
  const auto forget = [name](unsigned& bound) { bound = bound == name ? 0 : bound; };
  if (kind == GpuKind::Texture) std::ranges::for_each(textures, forget);
  if (kind == GpuKind::VertexArray) forget(vertexArray);
  // A program in use outlives its deletion until another takes its place, so this one is really
  // unbound.
  if (kind == GpuKind::Program && program == name) UseProgram(0);
  if (kind == GpuKind::Framebuffer) {
    forget(readFramebuffer);
    forget(drawFramebuffer);
  }
}

// The time counted is the life of the object, so its scope decides which calls are measured.
GlCallTimer::~GlCallTimer() {
  GlState::counters.callNanoseconds +=
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace Vell
