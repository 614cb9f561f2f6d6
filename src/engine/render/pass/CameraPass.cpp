/*
 * Renders one camera's picture, from culling to image effects. `Render` runs the steps in a fixed
 * order and stops early when a callback destroys the camera during culling or preparation. The
 * view, draw list, effects and targets are members that `Prepare` fills for the later steps.
 * Callbacks and command buffers can change the graphics state, so `Bind` sets the camera's own
 * again before steps that rely on it.
 */
#include "engine/render/pass/CameraPass.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/graphics/Primitives.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Drawable.h"
#include "engine/render/Lens.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Skybox.h"
#include "engine/render/pass/RenderScene.h"
#include "engine/render/pass/SceneUniforms.h"

namespace Vell {

void CameraPass::Render(Camera& cameraToRender) {
  const GraphicsScope scope;
  camera = &cameraToRender;
  // Runs on each way out, early returns included, so temporaries and targets are released and no
  // camera stays behind.
  const ScopeExit end = [this] { End(); };
  if (!Cull() || !Prepare()) return;
  DrawScene();

  // The hooks draw into the camera's picture, before the final effects are applied.
  Bind();
  camera->GetGameObject().Raise(Hook::PostRender, &Component::OnPostRender);
  if (!camera->IsDestroyed()) scene.postRender.InvokeGuarded(*camera);
  FinishPicture();
}

bool CameraPass::Cull() {
  camera->GetGameObject().Raise(Hook::PreCull, &Component::OnPreCull);
  if (!camera->IsDestroyed()) scene.preCull.InvokeGuarded(*camera);
  if (camera->IsDestroyed()) return false;

  view = CameraView(*camera);
  culling.Cull(scene, view);
  culling.Announce();
  return !camera->IsDestroyed();
}

bool CameraPass::Prepare() {
  camera->GetGameObject().Raise(Hook::PreRender, &Component::OnPreRender);
  if (!camera->IsDestroyed()) scene.preRender.InvokeGuarded(*camera);
  if (camera->IsDestroyed()) return false;

  // Taken again, as callbacks since culling may have moved the camera; what was culled stays as it
  // was.
  view = CameraView(*camera);
  invertCulling = Graphics::State().invertCulling;
  ListDraws();
  ListImageEffects();
  drawer.Begin(scene, list, camera->replacement);
  // Needs both effect lists, so they are gathered first.
  targets.Begin(*camera, {.hasFinalEffects = !finalEffects.empty(),
                          .readsPicture = !opaqueEffects.empty() ||
                                          HasCommands(CameraEvent::BeforeOpaque, CameraEvent::BeforeImageEffects)});
  drawing = true;
  Resume();
  return true;
}

void CameraPass::ListDraws() {
  list.Begin(view);
  culling.AddDraws(list);
  // By index with the size read each time, so a drawable may add others while it lists its draws.
  for (size_t i = 0; i < scene.drawables.size(); ++i) Guarded([&] { scene.drawables[i]->AddDraws(list); });

  // Counted before any projector adds to the list, so projectors do not fall on each other's
  // draws: with 7 items, each gets 7. Under a replacement shader they get none.
  const size_t receivers = camera->replacement.shader ? 0 : list.Items().size();
  for (Projector* projector : scene.projectors) {
    if (view.layers.Contains(projector->GetGameObject().Layer())) projector->AddDraws(list, receivers);
  }
  list.Sort();
}

void CameraPass::ListImageEffects() {
  opaqueEffects.clear();
  finalEffects.clear();
  for (Component* component : camera->GetGameObject().Components()) {
    if (!component->IsActiveAndEnabled() || !component->Overrides(Hook::RenderImage)) continue;
    (component->IsOpaqueImageEffect() ? opaqueEffects : finalEffects).push_back(component);
  }
}

void CameraPass::Resume() const {
  if (!drawing) return;
  PublishSceneUniforms(view, targets.Size());
  drawer.PublishMainLight();
  targets.PublishDepthTexture();
}

void CameraPass::DrawScene() {
  if (!targets.HasArea()) return;
  const ClearMode clearMode = camera->GetClearMode();
  Bind();
  if (clearMode != ClearMode::Nothing) {
    // Depth mode keeps the colours. The sky mode clears them as well, since its sky comes only
    // after the opaque draws.
    Graphics::Clear(clearMode == ClearMode::Depth ? std::nullopt : std::optional(camera->BackgroundColor()), true);
  }

  RunCommands(CameraEvent::BeforeOpaque);
  drawer.Draw(list.Opaque());
  // Before the transparent draws, so they are not part of the captured depth.
  if (camera->GetDepthTextureMode() != DepthTextureMode::None) targets.CaptureDepth();
  RunCommands(CameraEvent::AfterOpaque);

  RunCommands(CameraEvent::BeforeOpaqueImageEffects);
  targets.ApplyOpaqueEffects(opaqueEffects);
  RunCommands(CameraEvent::AfterOpaqueImageEffects);

  RunCommands(CameraEvent::BeforeSkybox);
  if (clearMode == ClearMode::Skybox) DrawSky();
  RunCommands(CameraEvent::AfterSkybox);

  RunCommands(CameraEvent::BeforeTransparent);
  drawer.Draw(list.Transparent());
  RunCommands(CameraEvent::AfterTransparent);
}

void CameraPass::DrawSky() const {
  const Skybox* own = camera->GetComponent<Skybox>();
  // A disabled sky, or one without a material, falls back to the scene's.
  const bool hasOwn = own && own->Enabled() && own->GetMaterial();
  const Material* material = (hasOwn ? own->GetMaterial() : RenderSettings::Current().skybox).Get();
  if (!material) return;

  // Parallel rays would all meet the sky at one point, so an orthographic camera sees it in perspective.
  Lens lens;
  lens.aspect = camera->Aspect();
  Matrix4x4 turnOnly = view.view;
  // Without the camera's position the cube stays centred on it, wherever it goes.
  turnOnly.SetColumn(3, {0, 0, 0, 1});
  Graphics::SetViewProjection(turnOnly, view.orthographic ? lens.Projection() : view.projection);

  DrawCall call;
  call.mesh = PrimitiveMesh(Primitive::Cube).Get();
  call.material = material;
  Graphics::Draw(call);
}

void CameraPass::FinishPicture() {
  if (!targets.HasArea()) return;
  RunCommands(CameraEvent::BeforeImageEffects);
  targets.Finish(finalEffects);
  RunCommands(CameraEvent::AfterImageEffects);
  RunCommands(CameraEvent::AfterEverything);
}

bool CameraPass::HasCommands(CameraEvent first, CameraEvent last) const {
  return std::ranges::any_of(camera->attachments, [&](const Camera::Attachment& attachment) {
    // Compares by the order in which the events are declared; an empty buffer asks for nothing.
    return attachment.event >= first && attachment.event <= last && !attachment.buffer->IsEmpty();
  });
}

/// Leaves the camera's picture bound, whatever ran before it or in it.
void CameraPass::RunCommands(CameraEvent event) {
  Bind();
  for (size_t i = 0; i < camera->attachments.size(); ++i) {
    if (camera->attachments[i].event != event) continue;
    // Shares ownership, so the buffer lives through its run even if it is detached meanwhile.
    const std::shared_ptr<CommandBuffer> buffer = camera->attachments[i].buffer;
    commands.Run(*buffer, targets.Target(), targets.Viewport());
    Bind();
  }
}

void CameraPass::Bind() const {
  Graphics::SetState({targets.Target(), targets.Viewport(), std::nullopt, view.view, view.projection, invertCulling});
}

void CameraPass::End() {
  commands.ReleaseTemporaries();
  targets.End();
  drawing = false;
  camera = nullptr;
}

}  // namespace Vell
