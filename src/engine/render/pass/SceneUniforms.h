#pragma once

namespace Vell {

struct CameraView;
struct PixelRect;

/// Sets the global shader values of the camera, the clock, the fog and the ambient light, as Camera.glsl, Fog.glsl and
/// Lighting.glsl declare them.
void PublishSceneUniforms(const CameraView& view, const PixelRect& viewport);

}  // namespace Vell
