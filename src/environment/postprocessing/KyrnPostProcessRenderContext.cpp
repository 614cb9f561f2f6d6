/*
 * Holds the state of one recording: camera, command buffer, targets and sizes. Setting the camera
 * fills in the sizes, and screen-space temporaries then take theirs from those stored numbers
 * without asking the camera again. So the camera has to be set before a temporary is requested
 * without explicit sizes.
 */
#include "environment/postprocessing/KyrnPostProcessRenderContext.h"

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

// The sheet factory and the scene-view flag are not touched, so a context used again keeps both.
void KyrnPostProcessRenderContext::Reset() {
  m_Camera = nullptr;
  command = nullptr;
  width = height = screenWidth = screenHeight = 0;
  source = destination = TargetId(PropertyId(0));
  sourceFormat = RenderTextureFormat::ARGB32;
  uberSheet = nullptr;
  resources = nullptr;
}

// The sizes are a snapshot: if the camera's pixel size changes later, set it again to pick that
// up. Null gives sizes of 0.
void KyrnPostProcessRenderContext::SetCamera(Camera* value) {
  m_Camera = value;
  width = screenWidth = value ? value->PixelWidth() : 0;
  height = screenHeight = value ? value->PixelHeight() : 0;
}

void KyrnPostProcessRenderContext::GetScreenSpaceTemporaryRT(CommandBuffer& cmd, PropertyId nameID, int depthBufferBits,
                                                             RenderTextureFormat colorFormat, FilterMode filter,
                                                             int widthOverride, int heightOverride) const {
  // Each side falls back on its own: with a 1920 x 1080 screen, a width of 960 and a height of 0
  // give 960 x 1080.
  RenderTextureDescriptor descriptor;
  descriptor.width = widthOverride > 0 ? widthOverride : screenWidth;
  descriptor.height = heightOverride > 0 ? heightOverride : screenHeight;
  descriptor.depthBits = depthBufferBits;
  descriptor.format = colorFormat;
  cmd.GetTemporary(nameID, descriptor, filter);
}

void KyrnPostProcessRenderContext::Describe(TypeBuilder<KyrnPostProcessRenderContext>& type) {
  using Self = KyrnPostProcessRenderContext;
  // Scripts make one to ask settings whether they would render; only a layer's build fills one to record with.
  type.Constructor<>()
      .Alias("KyrnPostProcessing.KyrnPostProcessRenderContext")
      .Property("camera", &Self::camera, &Self::SetCamera)
      .Property("isSceneView", &Self::isSceneView)
      .Property("width", &Self::width)
      .Property("height", &Self::height)
      .Property("screenWidth", &Self::screenWidth)
      .Property("screenHeight", &Self::screenHeight)
      .Method("Reset", &Self::Reset);
}

}  // namespace Halcyra
