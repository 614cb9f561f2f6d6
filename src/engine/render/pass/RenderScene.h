#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Singleton.h"

namespace Vell {

class Camera;
class CameraPass;
class Drawable;
class Light;
class LodGroup;
class Projector;
class Renderer;
class VisibilityGroup;

/// Everything that takes part in rendering, and the frame's camera step. Things add themselves when they are enabled.
class RenderScene : public Singleton<RenderScene> {
 public:
  RenderScene();
  ~RenderScene();

  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  /// In no particular order.
  const std::vector<Renderer*>& Renderers() const { return renderers; }

  /// Fills the list with the enabled cameras; of equal depths, the one enabled first comes first.
  void ListByDepth(std::vector<Camera*>& list) const;

  /// Renders one camera now, inside whichever is under way.
  void Render(Camera& camera);
  Camera* CurrentCamera() const;

  /// A number for one culling, never 0 and never given before.
  uint64_t NextCulling() { return ++cullings; }

  // In the order enabled.
  std::vector<Camera*> cameras;
  std::vector<Light*> lights;
  std::vector<Projector*> projectors;
  std::vector<LodGroup*> lodGroups;
  std::vector<Drawable*> drawables;
  std::vector<VisibilityGroup*> visibilityGroups;

  Event<Camera&> preCull;
  Event<Camera&> preRender;
  Event<Camera&> postRender;

 private:
  void RenderFrame();
  void ReportUnseenRenderers();

  std::vector<Renderer*> renderers;
  std::vector<std::unique_ptr<CameraPass>> passes;  ///< One for each depth of nesting, kept for their storage.
  size_t nesting = 0;
  uint64_t cullings = 0;
  std::vector<Camera*> frameCameras;
  std::vector<Renderer*> unseen;
  Subscription frameStep;
};

}  // namespace Vell
