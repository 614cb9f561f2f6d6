#pragma once

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"

namespace Halcyra {

/// What a camera renders for. Only a normal one gets an effect's post-processing step.
enum class WeatherCameraType { Normal, Reflection, CubeMap, Other };

/// The state of an effect that reuses its earlier frames. No built-in effect does.
struct KyrnTemporalReprojectionState {
  enum class TemporalReprojectionBlendMode { Blur, Sharp };

  int ReprojectionSize = 0;  ///< The effect's targets are a multiple of this many pixels.
};

/// One effect's command buffer for one camera.
struct WeatherCommandBuffer {
  std::shared_ptr<Vell::CommandBuffer> CommandBuffer;
  Vell::Ref<Vell::Camera> Camera;
  WeatherCameraType CameraType = WeatherCameraType::Normal;
  Vell::Ref<Vell::Material> Material;  ///< The one that the buffer was last built with.
  std::shared_ptr<KyrnTemporalReprojectionState> ReprojectionState;
  Vell::CameraEvent RenderQueue = Vell::CameraEvent::BeforeTransparent;  ///< Where it is attached.
};

}  // namespace Halcyra
