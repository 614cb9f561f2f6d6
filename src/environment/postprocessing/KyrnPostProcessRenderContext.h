#pragma once

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"

namespace Halcyra {

class KyrnPropertySheet;
class KyrnPropertySheetFactory;
class KyrnPostProcessResources;

/// What every effect renderer is handed while a layer records its camera's post-processing.
class KyrnPostProcessRenderContext {
 public:
  static void Describe(Vell::TypeBuilder<KyrnPostProcessRenderContext>& type);

  /// Forgets the camera, the buffer, the sizes, the sheet and the resources; targets become property 0.
  void Reset();

  Vell::Camera* camera() const { return m_Camera.Get(); }
  /// Also takes the camera's pixel size as the size of every screen-space temporary.
  void SetCamera(Vell::Camera* value);

  /// Records a temporary target of the screen's size, or of the sizes given when they are above 0.
  void GetScreenSpaceTemporaryRT(Vell::CommandBuffer& cmd, Vell::PropertyId nameID, int depthBufferBits = 0,
                                 Vell::RenderTextureFormat colorFormat = Vell::RenderTextureFormat::Default,
                                 Vell::FilterMode filter = Vell::FilterMode::Bilinear, int widthOverride = 0,
                                 int heightOverride = 0) const;

  bool isSceneView = false;  ///< There is no scene-view camera at run time.
  KyrnPropertySheet* uberSheet = nullptr;
  KyrnPostProcessResources* resources = nullptr;
  Vell::RenderTextureFormat sourceFormat = Vell::RenderTextureFormat::ARGB32;
  Vell::CommandBuffer* command = nullptr;
  Vell::TargetId source;
  Vell::TargetId destination;
  KyrnPropertySheetFactory* propertySheets = nullptr;
  int width = 0;         ///< Pixel width of the picture being drawn; the camera's when it is set.
  int height = 0;        ///< Pixel height of the picture being drawn.
  int screenWidth = 0;   ///< Pixel width of screen-space temporaries; the camera's when it is set.
  int screenHeight = 0;  ///< Pixel height of screen-space temporaries.

 private:
  Vell::Ref<Vell::Camera> m_Camera;
};

}  // namespace Halcyra
