#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Singleton.h"
#include "engine/object/Ref.h"
#include "engine/render/Drawable.h"

namespace Vell::UI {

class Canvas;
class Graphic;
class RectMask;

/// Brings every canvas up to date once a frame (screen fit, layout, clipping, meshes, batches) and has it drawn.
/// Only what was marked dirty is touched.
class CanvasSystem final : public Singleton<CanvasSystem>, private Drawable {
 public:
  CanvasSystem();

  void Update();

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  void Add(RectMask& mask);
  void Remove(RectMask& mask);
  /// Has the graphic refreshed in the next update.
  void Queue(Graphic& graphic);
  /// Has the graphic's tint advanced every frame until it arrives.
  void StartFading(Graphic& graphic);

  /// The sorting canvases that are shown, the lowest order first; valid until the next call.
  const std::vector<Canvas*>& ShownCanvases();

  /// How many graphics have had their mesh built, for tests and profiling.
  int64_t meshBuilds = 0;
  /// How many batches have had their mesh filled.
  int64_t batchFills = 0;

 private:
  void AdvanceFades();
  void RefreshGraphics();
  void AddDraws(DrawList& list) override;
  void DrawCustom(const CameraView& view, int part) override;
  void DrawOverlays();

  std::vector<Ref<Canvas>> canvases;
  std::vector<Canvas*> shown;
  std::vector<Ref<RectMask>> masks;
  std::vector<Ref<Graphic>> queued;
  std::vector<Ref<Graphic>> refreshing;
  std::vector<Ref<Graphic>> fading;
  std::vector<Subscription> subscriptions;
  bool updating = false;
};

}  // namespace Vell::UI
