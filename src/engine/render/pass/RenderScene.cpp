/*
 * Keeps the lists of what can be rendered and renders the cameras once a frame, lowest depth
 * first. Render can be entered again from inside a camera's rendering, and `nesting` counts how
 * many passes are under way. After the last camera, renderers that none of them saw are told that
 * they are out of view.
 */
#include "engine/render/pass/RenderScene.h"

#include <algorithm>

#include "engine/application/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/pass/CameraPass.h"

namespace Vell {
namespace {

/// Mirrors that face each other would otherwise make cameras without end.
constexpr size_t deepestNesting = 8;

}  // namespace

RenderScene::RenderScene() : frameStep(Engine::Phase(FramePhase::Cameras).Add([this] { RenderFrame(); })) {}

RenderScene::~RenderScene() = default;

void RenderScene::Add(Renderer& renderer) {
  renderer.sceneSlot = static_cast<int>(renderers.size());
  renderers.push_back(&renderer);
}

void RenderScene::Remove(Renderer& renderer) {
  const int slot = std::exchange(renderer.sceneSlot, -1);
  if (slot < 0) return;
  Renderer* last = renderers.back();
  renderers.pop_back();
  if (last == &renderer) return;
  // The last renderer fills the gap, so removal needs no search: taking B from A, B, C, D leaves
  // A, D, C.
  renderers[slot] = last;
  last->sceneSlot = slot;
}

void RenderScene::ListByDepth(std::vector<Camera*>& list) const {
  list.clear();
  for (Camera* camera : cameras) {
    // Goes in before the first camera of greater depth, hence after its equals: depths 1, 0, 1
    // keep the two 1s in their order.
    list.insert(std::ranges::find_if(list, [&](const Camera* other) { return other->Depth() > camera->Depth(); }),
                camera);
  }
}

Camera* RenderScene::CurrentCamera() const { return nesting > 0 ? passes[nesting - 1]->GetCamera() : nullptr; }

void RenderScene::Render(Camera& camera) {
  const auto isUnderWay = [&](const std::unique_ptr<CameraPass>& pass) { return pass->GetCamera() == &camera; };
  // Only the first `nesting` passes are in use; those after them are idle.
  if (nesting == deepestNesting || std::ranges::any_of(std::span(passes).first(nesting), isUnderWay)) {
    Log::Error("The camera \"{}\" is not rendered: it is rendering already, or inside too many others", camera.Name());
    return;
  }

  if (nesting == passes.size()) passes.push_back(std::make_unique<CameraPass>(*this));
  // A nested call may grow `passes`, but that moves only the pointers, so this reference holds.
  CameraPass& pass = *passes[nesting++];
  // Guarded so that a failure still reaches the decrement below.
  Guarded([&] { pass.Render(camera); });
  if (--nesting > 0) passes[nesting - 1]->Resume();
}

void RenderScene::RenderFrame() {
  ListByDepth(frameCameras);
  if (!frameCameras.empty()) QualitySettings::Current().ApplyToDevice();
  for (Camera* camera : frameCameras) {
    // An earlier camera's callbacks may have switched this one off since the list was made.
    if (camera->IsActiveAndEnabled()) Render(*camera);
  }
  ReportUnseenRenderers();
}

void RenderScene::ReportUnseenRenderers() {
  unseen.clear();
  for (Renderer* renderer : renderers) {
    // The exchange stands first so that the flag is reset for every renderer, ready for the next
    // frame.
    if (!std::exchange(renderer->seenThisFrame, false) && renderer->visible) unseen.push_back(renderer);
  }
  // A second loop, because SetVisible may run callbacks that change `renderers`.
  for (Renderer* renderer : unseen) renderer->SetVisible(false);
}

}  // namespace Vell
