#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/pass/CameraTargets.h"
#include "engine/render/pass/CommandRunner.h"
#include "engine/render/pass/Culling.h"
#include "engine/render/pass/ItemDrawer.h"

namespace Vell {

class RenderScene;

/// The steps of one camera's rendering, and the storage that they use from frame to frame.
class CameraPass {
 public:
  explicit CameraPass(RenderScene& scene) : scene(scene) {}

  void Render(Camera& cameraToRender);

  /// Null between renderings.
  Camera* GetCamera() const { return camera; }

  /// Gives shaders this camera's values again, after another camera has rendered inside it.
  void Resume() const;

 private:
  /// Each returns false when there is nothing left to render.
  bool Cull();
  bool Prepare();

  void ListDraws();
  void ListImageEffects();
  void DrawScene();
  void DrawSky() const;
  void FinishPicture();
  void RunCommands(CameraEvent event);
  void End();

  /// Whether a buffer with commands is attached at one of the events from `first` to `last`.
  bool HasCommands(CameraEvent first, CameraEvent last) const;

  /// Sends draws to the camera's picture, with its matrices.
  void Bind() const;

  RenderScene& scene;
  Camera* camera = nullptr;
  CameraView view;
  Culling culling;
  DrawList list;
  ItemDrawer drawer;
  CameraTargets targets;
  CommandRunner commands;
  std::vector<Component*> opaqueEffects;
  std::vector<Component*> finalEffects;
  bool invertCulling = false;
  bool drawing = false;
};

}  // namespace Vell
