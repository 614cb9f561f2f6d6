/*
 * Carries out draws and clears under the graphics state held here. `Draw` picks the shader variant
 * from keywords, bones and instances. For each pass it readies the program and its textures, binds
 * the target, applies the pass's state, sets the uniforms and lets `Submit` issue the calls. Bones
 * and instance matrices share one uniform buffer, refilled for each call that needs it. OpenGL
 * state goes through `GlState`, which drops repeats, so `BindTarget` can run before each pass at
 * little cost.
 */
#include "engine/graphics/device/DrawSubmitter.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/device/Framebuffers.h"
#include "engine/graphics/device/GlState.h"
#include "engine/graphics/device/MeshBuffers.h"
#include "engine/graphics/shader/ShaderProgram.h"
#include "engine/graphics/shader/ShaderSource.h"
#include "engine/graphics/shader/ShaderVariants.h"

namespace Vell {
namespace {

/// As many as the array `_Matrices` in Prelude.glsl has.
constexpr size_t mostMatrices = Graphics::MaxBones;

// The triple product of the three axes is the determinant of the upper 3 x 3 part, negative when
// an odd number of axes is flipped. A scale of (-1, 1, 1) gives -1 and mirrors; (-1, -1, 1) gives
// 1 and does not.
bool Mirrors(const Matrix4x4& matrix) {
  return Vector3::Dot(matrix.Column(0).XYZ(), Vector3::Cross(matrix.Column(1).XYZ(), matrix.Column(2).XYZ())) < 0;
}

// `VariantOf` and `Submit` both ask this, so that the variant chosen agrees with the matrices
// uploaded. Instances win over bones when a call has both.
bool IsSkinned(const DrawCall& call, const MeshBuffers& buffers) {
  return !call.bones.empty() && call.instances.empty() && buffers.HasBoneWeights();
}

ShaderVariants::Mask VariantOf(const DrawCall& call, const ShaderVariants& variants, const MeshBuffers& buffers) {
  ShaderVariants::Mask mask = variants.MaskOf(call.material->Keywords()) | variants.MaskOf(Shader::GlobalKeywords());
  if (call.keywords) mask |= variants.MaskOf(*call.keywords);
  if (IsSkinned(call, buffers)) mask |= ShaderVariants::Skinned;
  if (!call.instances.empty()) mask |= ShaderVariants::Instanced;
  return mask;
}

// Rectangles that do not meet give a negative size: spans 0 to 10 and 20 to 25 give x = 20 and a
// width of -10. `GlState::SetScissor` turns that into 0, so nothing is drawn or cleared.
PixelRect Overlap(const PixelRect& a, const PixelRect& b) {
  const int x = std::max(a.x, b.x);
  const int y = std::max(a.y, b.y);
  return {x, y, std::min(a.x + a.width, b.x + b.width) - x, std::min(a.y + a.height, b.y + b.height) - y};
}

}  // namespace

// The product is kept ready for `SetDrawUniforms`, so both matrices must be set here: a change
// through `EditState` would leave it stale.
void DrawSubmitter::SetViewProjection(const Matrix4x4& view, const Matrix4x4& projection) {
  state.view = view;
  state.projection = projection;
  viewProjection = projection * view;
}

RenderTexture& DrawSubmitter::ColorTarget() const {
  return state.target.color ? *state.target.color : *Graphics::ScreenTexture();
}

PixelRect DrawSubmitter::Viewport() const {
  if (state.viewport) return *state.viewport;
  const RenderTexture& target = ColorTarget();
  return {0, 0, target.Width(), target.Height()};
}

void DrawSubmitter::BindTarget() {
  Framebuffers::Bind(ColorTarget(), state.target.depth.Get(), state.target.face);
  GlState::Get().SetViewport(Viewport());
  GlState::Get().SetScissor(state.scissor);
}

void DrawSubmitter::Clear(const std::optional<Color>& color, bool depthAndStencil) {
  BindTarget();
  // `glClear` ignores the viewport but obeys the scissor, so the viewport is narrowed into one.
  // The next `BindTarget` puts the real scissor back.
  if (state.viewport) GlState::Get().SetScissor(Overlap(*state.viewport, state.scissor.value_or(*state.viewport)));
  GlState::Get().Apply({});  // The write masks hold for clearing too.
  const GlCallTimer timer;
  if (color) glClearColor(color->r, color->g, color->b, color->a);
  glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depthAndStencil ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
}

void DrawSubmitter::Draw(const DrawCall& call, bool flat) {
  if (!call.mesh || !call.material || call.subMesh < 0 || call.subMesh >= call.mesh->SubMeshCount()) return;
  Shader* shader = call.shader ? call.shader : call.material->GetShader().Get();
  if (!shader) return;
  if (call.pass >= shader->PassCount()) throw Error("The shader \"{}\" has no pass {}", shader->Name(), call.pass);

  const MeshBuffers& buffers = call.mesh->Buffers();
  const PropertyLookup lookup(call, shader->Source());
  const ShaderVariants::Mask variant = VariantOf(call, shader->Variants(), buffers);
  // A negative pass means all of them: with three passes, -1 runs 0 to 2, while 1 runs just 1.
  const int lastPass = call.pass < 0 ? shader->PassCount() - 1 : call.pass;
  for (int pass = std::max(call.pass, 0); pass <= lastPass; ++pass) {
    ShaderProgram* program = shader->Variants().Get(pass, variant);
    if (!program) continue;
    // Textures come first: readying one that was drawn into changes the bound target.
    program->Use(lookup);
    BindTarget();
    StateValues values = lookup.Resolve(shader->Source().passes[pass].state);
    // Zero picks no culling and a test that always passes from the lists in GlState.cpp, and turns
    // depth writing off.
    if (flat) values[StateSlot::Cull] = values[StateSlot::DepthTest] = values[StateSlot::DepthWrite] = 0;
    GlState::Get().Apply(values);
    SetDrawUniforms(*program, call.matrix);
    Submit(call, buffers, *program);
  }
}

void DrawSubmitter::SetDrawUniforms(ShaderProgram& program, const Matrix4x4& objectToWorld) const {
  program.Set(DrawUniform::ObjectToWorld, objectToWorld.elements);
  program.Set(DrawUniform::View, state.view.elements);
  program.Set(DrawUniform::Projection, state.projection.elements);
  program.Set(DrawUniform::ViewProjection, viewProjection.elements);
  // Inverting a matrix costs time, so it is done just for programs that read the result.
  if (program.Needs(DrawUniform::WorldToObject))
    program.Set(DrawUniform::WorldToObject, objectToWorld.Inverse().elements);
  if (program.Needs(DrawUniform::TargetSize)) {
    const auto width = static_cast<float>(ColorTarget().Width());
    const auto height = static_cast<float>(ColorTarget().Height());
    program.Set(DrawUniform::TargetSize, std::array{width, height, 1 / width, 1 / height});
  }
}

void DrawSubmitter::Submit(const DrawCall& call, const MeshBuffers& buffers, ShaderProgram& program) {
  const GlCallTimer timer;
  if (call.instances.empty()) {
    const bool skinned = IsSkinned(call, buffers);
    // Bones beyond the size of the shader's array are dropped, since the buffer has no room for
    // them.
    if (skinned) UploadMatrices(call.bones.first(std::min(call.bones.size(), mostMatrices)));
    // The first bone speaks for the whole mesh in choosing the front side. `IsSkinned` has made
    // sure that there is one.
    SetFrontFace(skinned ? call.matrix * call.bones.front() : call.matrix);
    return buffers.Draw(call.subMesh, call.firstIndex, call.indexCount, 1);
  }
  // One call takes as many instances as fit, as long as they agree on which side is the front.
  for (size_t first = 0, end = 0; first < call.instances.size(); first = end) {
    const size_t limit = std::min(first + mostMatrices, call.instances.size());
    // The first instance always agrees with itself, so each round takes at least one and the loop
    // ends. If instances 0 to 2 are plain and 3 is mirrored, the rounds are 0 to 3 and 3 to 4,
    // ends excluded.
    const bool mirrored = Mirrors(call.instances[first]);
    while (end < limit && Mirrors(call.instances[end]) == mirrored) ++end;
    UploadMatrices(call.instances.subspan(first, end - first));
    // Each round's matrices start at the front of the buffer, so the round's place in the whole
    // list is passed separately.
    program.Set(DrawUniform::FirstInstance, std::array{static_cast<float>(first)});
    SetFrontFace(call.instances[first]);
    buffers.Draw(call.subMesh, call.firstIndex, call.indexCount, static_cast<int>(end - first));
  }
}

void DrawSubmitter::SetFrontFace(const Matrix4x4& objectToWorld) const {
  // A plain matrix without inversion gives false == false, so clockwise is the front. Mirroring or
  // inversion alone flips that; both together cancel out.
  GlState::Get().SetFrontIsClockwise(Mirrors(objectToWorld) == state.invertCulling);
}

void DrawSubmitter::UploadMatrices(std::span<const Matrix4x4> matrices) {
  if (!matrixBuffer) {
    // Binding to slot 0 also binds the buffer to the general `GL_UNIFORM_BUFFER` target, which the
    // two uploads below write through.
    matrixBuffer = GpuHandle(GpuKind::Buffer);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, matrixBuffer.Name());
  }
  // Fresh storage each time spares waiting for the draws that still read the old.
  glBufferData(GL_UNIFORM_BUFFER, mostMatrices * sizeof(Matrix4x4), nullptr, GL_STREAM_DRAW);
  // Callers pass at most `mostMatrices`, or this would run past the storage.
  glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(matrices.size_bytes()), matrices.data());
}

}  // namespace Vell
