// The scene's distance fog, and the vertical fog for shaders that list the keyword ENABLE_VERTICAL_FOG.

#include "Camera.glsl"

// Alpha is 1 while the fog is on.
uniform vec4 _SceneFogColor;
// The linear mode's scale and offset, then the factors of the distance and of its square in the exponential modes.
uniform vec4 _SceneFogTerms;

uniform vec4 _VerticalFogColor;
// Density, top height, bottom height.
uniform vec4 _VerticalFogParam;

// From 0 (clear) to 1.
float FogAmount(vec3 worldPosition) {
  if (_SceneFogColor.a == 0.0) return 0.0;
  float away = distance(worldPosition, _CameraPosition.xyz);
  float linear = Saturate(away * _SceneFogTerms.x + _SceneFogTerms.y);
  return 1.0 - (1.0 - linear) * exp2(-away * (_SceneFogTerms.z + away * _SceneFogTerms.w));
}

// Nothing at the top height, the whole density from the bottom height down.
float VerticalFogAmount(vec3 worldPosition) {
#ifdef ENABLE_VERTICAL_FOG
  float thickness = max(_VerticalFogParam.y - _VerticalFogParam.z, 1e-4);
  return Saturate(Saturate((_VerticalFogParam.y - worldPosition.y) / thickness) * _VerticalFogParam.x);
#else
  return 0.0;
#endif
}

vec3 ApplyFog(vec3 color, vec3 worldPosition) {
#ifdef ENABLE_VERTICAL_FOG
  color = mix(color, _VerticalFogColor.rgb, VerticalFogAmount(worldPosition));
#endif
  return mix(color, _SceneFogColor.rgb, FogAmount(worldPosition));
}

// The share of an added light that gets through both fogs.
float FogTransmission(vec3 worldPosition) {
  return (1.0 - FogAmount(worldPosition)) * (1.0 - VerticalFogAmount(worldPosition));
}
