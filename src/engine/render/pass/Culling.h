#pragma once

#include <vector>

namespace Vell {

class DrawList;
class Renderer;
class RenderScene;
class VisibilityGroup;
struct CameraView;

/// Finds what one camera sees. Callbacks may switch off or destroy anything, so each step checks again.
class Culling {
 public:
  /// Lists the renderers in view, and updates the camera's visibility groups.
  void Cull(RenderScene& scene, const CameraView& view);

  /// Raises `OnBecameVisible` and `OnWillRenderObject` on the objects of the listed renderers.
  void Announce() const;

  /// Adds the draws of the listed renderers.
  void AddDraws(DrawList& list) const;

 private:
  void FindRenderers(RenderScene& scene, const CameraView& view);

  std::vector<Renderer*> visible;
  std::vector<VisibilityGroup*> groups;
};

}  // namespace Vell
