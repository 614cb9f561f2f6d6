/*
 * Gives the rest of the engine one static way to set the drawing state, clear, draw, blit and read
 * pixels. Nearly all of it passes through a single DrawSubmitter, whose state stays as it was set
 * until someone changes it, so the order of calls matters. The screen's texture is made when it is
 * first asked for, and begins and ends its drawing with the engine's frame phases. Blits draw one
 * large triangle with a mesh, material and property block that they share.
 */
#include "engine/graphics/Graphics.h"

#include <algorithm>

#include "engine/application/Engine.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Singleton.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/device/DrawSubmitter.h"
#include "engine/graphics/device/Framebuffers.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/window/Screen.h"

namespace Vell {
namespace {

const PropertyId mainTextureId = "_MainTex";

/// The screen's texture. Each frame's drawing begins on a black one, whether or not a camera covers it, and is handed
/// to the device when the frame ends, whether or not a window shows it: off screen nothing else would, and the device
/// would keep every frame's drawing queued, slower and larger with each.
struct ScreenSurface {
  void BeginDrawing() {
    // Clearing acts on the current state, so what the last frame left behind is dropped first.
    Graphics::SetState({});
    if (texture) Graphics::Clear(Color::Black, true);
  }

  void EndDrawing() const {
    if (texture) Framebuffers::Submit();
  }

  Ref<RenderTexture> texture;
  int samples = 1;
  // Both subscriptions capture `this`, so the surface has to stay where it is for as long as they
  // last.
  Subscription frame = Engine::Phase(FramePhase::Layout).Add([this] { BeginDrawing(); });
  Subscription frameEnd = Engine::Phase(FramePhase::Present).Add([this] { EndDrawing(); });
};

/// What blits draw with.
struct BlitKit {
  /// One triangle that covers clip space, with texture coordinates from 0 to 1 across it.
  Mesh& Triangle() {
    if (triangle) return *triangle;
    triangle = Mesh::New();
    triangle->SetName("Blit Triangle");
    triangle->SetVertices(std::array<Vector3, 3>{{{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}}});
    // The triangle reaches past clip space, and so do its coordinates: the corner (1, 1) lies
    // halfway along both sides, where the values from 0 to 2 have come to 1.
    triangle->SetUvs(0, std::array<Vector2, 3>{{{0, 0}, {0, 2}, {2, 0}}});
    triangle->SetTriangles(std::array{0, 1, 2});
    return *triangle;
  }

  Material& CopyMaterial() {
    // The material is made again when it or its shader is gone.
    if (!copy || !copy->GetShader()) copy = Material::New(Shader::Find("Hidden/Copy"));
    return *copy;
  }

  Ref<Mesh> triangle;
  Ref<Material> copy;
  PropertyBlock properties;
};

DrawSubmitter& Submitter() { return Singleton<DrawSubmitter>::Instance(); }

void DrawOverViewport(const Ref<Texture>& source, const Ref<Material>& material, int pass) {
  BlitKit& kit = Singleton<BlitKit>::Instance();
  const GraphicsScope scope;
  // The property block is shared by all blits, so it is cleared even when the draw throws.
  // Otherwise it would hold on to the source texture and pass it to the next blit.
  const ScopeExit letGo = [&kit] { kit.properties.Clear(); };
  kit.properties.SetTexture(mainTextureId, source);
  // The triangle's corners are in clip space already, so neither matrix may move them.
  Graphics::SetViewProjection(Matrix4x4::Identity, Matrix4x4::Identity);
  // The pass counts only for a material that the caller gave; the built-in copy uses pass 0.
  Submitter().Draw({.mesh = &kit.Triangle(),
                    .material = material ? material.Get() : &kit.CopyMaterial(),
                    .pass = material ? pass : 0,
                    .properties = &kit.properties},
                   true);
}

}  // namespace

Ref<RenderTexture> Graphics::ScreenTexture() {
  ScreenSurface& screen = Singleton<ScreenSurface>::Instance();
  const RenderTextureDescriptor wanted{Screen::Width(), Screen::Height(), 24, RenderTextureFormat::ARGB32,
                                       screen.samples};
  // A change of the window's size or of the sample count makes the descriptors differ. The old
  // texture is then destroyed, so callers should ask for it again instead of keeping it.
  if (screen.texture && screen.texture->Descriptor() == wanted) return screen.texture;
  DestroyImmediate(screen.texture);
  screen.texture = RenderTexture::New(wanted);
  screen.texture->SetName("Screen");
  return screen.texture;
}

// This takes effect when ScreenTexture is next called and finds that the descriptor no longer
// matches.
void Graphics::SetScreenSamples(int samples) { Singleton<ScreenSurface>::Instance().samples = std::max(samples, 1); }

void Graphics::SetTarget(const Ref<RenderTexture>& texture) { SetTarget(RenderTarget{texture}); }

void Graphics::SetTarget(const RenderTarget& target) {
  GraphicsState& state = Submitter().EditState();
  state.target = target;
  // A viewport or scissor was set for the earlier target and may not suit this one. Either has to
  // be set after the target, or it is lost here.
  state.viewport.reset();
  state.scissor.reset();
}

void Graphics::SetViewport(const PixelRect& viewport) { Submitter().EditState().viewport = viewport; }
void Graphics::SetScissor(const std::optional<PixelRect>& scissor) { Submitter().EditState().scissor = scissor; }
PixelRect Graphics::Viewport() { return Submitter().Viewport(); }

void Graphics::SetViewProjection(const Matrix4x4& view, const Matrix4x4& projection) {
  Submitter().SetViewProjection(view, projection);
}

void Graphics::SetInvertCulling(bool invert) { Submitter().EditState().invertCulling = invert; }

const GraphicsState& Graphics::State() { return Submitter().State(); }

void Graphics::SetState(const GraphicsState& state) {
  Submitter().EditState() = state;
  // The matrices also go through SetViewProjection, so the submitter is told of them in the same
  // way as when they are set alone.
  SetViewProjection(state.view, state.projection);
}

void Graphics::Clear(const std::optional<Color>& color, bool depthAndStencil) {
  Submitter().Clear(color, depthAndStencil);
}

void Graphics::Draw(const DrawCall& call) { Submitter().Draw(call); }

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination, const Ref<Material>& material,
                    int pass) {
  // The source may be a reference into the state that is about to change.
  const Ref<Texture> kept = source;
  // The destination remains the target after the blit, with its viewport and scissor reset.
  SetTarget(destination);
  BlitToViewport(kept, material, pass);
}

void Graphics::BlitToViewport(const Ref<Texture>& source, const Ref<Material>& material, int pass) {
  RenderTexture& target = Submitter().ColorTarget();
  // A null source also differs from the target and is drawn directly.
  if (source.Get() != &target) return DrawOverViewport(source, material, pass);

  // A texture cannot be sampled while it is drawn into.
  const Ref<RenderTexture> copy = RenderTexture::GetTemporary(target.Width(), target.Height(), 0, target.Format());
  // The copy is given back once the last draw below is done, or when something throws.
  const ScopeExit release = [&copy] { RenderTexture::ReleaseTemporary(copy); };
  {
    // Blit changes the target to the copy, so the scope brings back the real target and its
    // viewport for the final draw. The inner blit cannot come here again, because its source is no
    // longer its target.
    const GraphicsScope scope;
    Blit(source, copy);
  }
  DrawOverViewport(copy, material, pass);
}

void Graphics::CopyDepth(RenderTexture& source, RenderTexture& destination) {
  Framebuffers::CopyDepth(source, destination);
}

std::vector<Color> Graphics::ReadPixels(const PixelRect& area) {
  // For a cube map target, the face that is being drawn into is the one that is read.
  return Framebuffers::ReadColors(Submitter().ColorTarget(), area, State().target.face);
}

void Graphics::Describe(TypeBuilder<Graphics>& type) {
  // Scripts may leave out the material and the pass.
  type.Static("Blit", &Blit, nullptr, -1)
      .StaticProperty(
          "Target", [] { return State().target.color; }, [](const Ref<RenderTexture>& texture) { SetTarget(texture); })
      .Static(
          "Clear", [](const Color& color, bool depth) { Clear(color, depth); }, true);
}

}  // namespace Vell
