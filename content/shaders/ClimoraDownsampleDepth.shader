// Fills _CameraDepthTextureHalf with the camera's raw depth.
shader "Climora/DownsampleDepth"

fragment
  #include "Camera.glsl"

  void main() { fragColor = vec4(RawSceneDepth(uv)); }
end
