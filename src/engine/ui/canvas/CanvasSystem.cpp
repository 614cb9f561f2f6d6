/*
 * Runs the yearly round of no single canvas but of all of them: each frame it advances fades, fits
 * canvases, settles layout, clipping and meshes in repeated rounds, and then updates the batches
 * of the shown sorting canvases. Canvases and masks are registered here, and changed graphics wait
 * in a queue. Camera and world canvases are handed to the draw list and come back by id to be
 * drawn, while overlays are drawn in a later phase of their own.
 */
#include "engine/ui/canvas/CanvasSystem.h"

#include <algorithm>

#include "engine/application/Engine.h"
#include "engine/application/Time.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderState.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/ui/canvas/CanvasBatcher.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/masks/RectMask.h"
#include "engine/window/Screen.h"

namespace Vell::UI {
namespace {

/// Layout and meshes may dirty each other; what is still dirty after this many rounds waits for the next frame.
constexpr int MostRounds = 8;
/// How far in front of and behind an overlay its graphics may lie, in pixels.
constexpr float OverlayDepth = 100000;

}  // namespace

CanvasSystem::CanvasSystem() {
  subscriptions.emplace_back(Engine::Phase(FramePhase::Layout).Add([this] {
    // Fades go first so that a tint's new step reaches this frame's batches.
    AdvanceFades();
    Update();
  }));
  subscriptions.emplace_back(Engine::Phase(FramePhase::Overlay).Add([this] { DrawOverlays(); }));
  SetDrawn(true);
}

void CanvasSystem::Update() {
  // A call made from within an update returns at once; the outer one carries on with what has been
  // queued.
  if (std::exchange(updating, true)) return;
  const ScopeExit done([this] { updating = false; });
  // Counting by index keeps the loop valid if the list grows while a canvas is being fitted.
  for (size_t index = 0; index < canvases.size(); ++index) canvases[index]->FitToScreen();
  for (int round = 0; round < MostRounds; ++round) {
    const bool laidOut = Layout::RebuildDirty();
    for (size_t index = 0; index < masks.size(); ++index) masks[index]->UpdateClipping();
    // Tested only after clipping, so graphics that clipping has queued are still refreshed in this
    // round.
    if (!laidOut && queued.empty()) break;
    RefreshGraphics();
  }
  for (Canvas* canvas : ShownCanvases()) canvas->Batcher().Update();
}

void CanvasSystem::Add(Canvas& canvas) { canvases.emplace_back(canvas); }

void CanvasSystem::Remove(Canvas& canvas) { std::erase(canvases, &canvas); }

void CanvasSystem::Add(RectMask& mask) { masks.emplace_back(mask); }

void CanvasSystem::Remove(RectMask& mask) { std::erase(masks, &mask); }

void CanvasSystem::Queue(Graphic& graphic) { queued.emplace_back(graphic); }

void CanvasSystem::StartFading(Graphic& graphic) {
  // A graphic listed twice would advance two steps a frame.
  if (std::ranges::find(fading, Ref<Graphic>(graphic)) == fading.end()) fading.emplace_back(graphic);
}

// Refills one shared list, so a loop over the result must not lead to another call. Canvases of
// equal order are sorted by instance id, which keeps their order the same from frame to frame.
const std::vector<Canvas*>& CanvasSystem::ShownCanvases() {
  shown.clear();
  for (const Ref<Canvas>& canvas : canvases) {
    if (&canvas->SortingCanvas() == canvas.Get() && canvas->IsShown()) shown.push_back(canvas.Get());
  }
  std::ranges::sort(shown, {},
                    [](const Canvas* canvas) { return std::pair(canvas->SortingOrder(), canvas->InstanceId()); });
  return shown;
}

void CanvasSystem::AdvanceFades() {
  // The test also does the work: it advances each fade once, and drops those that have arrived or
  // whose graphic is gone.
  std::erase_if(
      fading, [](const Ref<Graphic>& graphic) { return !graphic || !graphic->AdvanceFade(Time::UnscaledDeltaTime()); });
}

void CanvasSystem::RefreshGraphics() {
  // Graphics queued during a refresh land in the other, empty list and wait for the next round, so
  // the list being walked never changes. Both lists keep their storage.
  std::swap(queued, refreshing);
  for (const Ref<Graphic>& graphic : refreshing) {
    if (graphic) Guarded([&] { graphic->Refresh(); });
  }
  refreshing.clear();
}

void CanvasSystem::AddDraws(DrawList& list) {
  const CameraView& view = list.View();
  for (const Canvas* canvas : ShownCanvases()) {
    const int layer = canvas->GetGameObject().Layer();
    if (canvas->IsOverlay() || canvas->DrawCount() == 0 || !view.layers.Contains(layer)) continue;
    // A camera canvas goes only to its own camera, a world canvas to any view that contains its
    // layer.
    if (canvas->GetRenderMode() == RenderMode::Camera && canvas->WorldCamera() != view.camera) continue;
    // Nested canvases of one order tie at their root's place, and so stay in the order added.
    const Canvas& root = canvas->RootCanvas();
    list.Add({.bounds = Bounds(root.GetTransform().Position(), Vector3::Zero),
              .layer = layer,
              .sortingOrder = canvas->SortingOrder(),
              .queue = RenderQueues::Transparent,
              .owner = root.InstanceId(),
              .custom = this,
              .part = canvas->InstanceId()});
  }
}

void CanvasSystem::DrawCustom(const CameraView& /*view*/, int part) {
  // Looks the canvas up by id, so one removed since it was listed is skipped.
  const auto canvas = std::ranges::find(canvases, part, &AnyRef::Id);
  if (canvas != canvases.end()) (*canvas)->Batcher().Draw(false);
}

void CanvasSystem::DrawOverlays() {
  std::optional<GraphicsScope> scope;
  for (const Canvas* canvas : ShownCanvases()) {
    if (!canvas->IsOverlay() || canvas->DrawCount() == 0) continue;
    // The target and projection are set up at the first overlay that has something to draw;
    // without one, nothing is touched.
    if (!scope) {
      scope.emplace();
      const auto width = static_cast<float>(Screen::Width());
      const auto height = static_cast<float>(Screen::Height());
      Graphics::SetTarget(Ref<RenderTexture>());
      Graphics::SetViewProjection(Matrix4x4::Identity,
                                  Matrix4x4::Ortho(0, width, 0, height, -OverlayDepth, OverlayDepth));
      // No colour is given, so the picture already there stays beneath the overlays.
      Graphics::Clear(std::nullopt, true);
    }
    canvas->Batcher().Draw(true);
  }
}

}  // namespace Vell::UI
