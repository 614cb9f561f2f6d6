// What the environment's hub and light manager publish; docs/environment.md explains each value.

#include "Camera.glsl"

uniform mat4 _ClimoraInverseView[2];
uniform mat4 _ClimoraInverseProj[2];

uniform vec4 _ClimoraSunDirectionUp;
uniform vec4 _ClimoraSunColor;
uniform vec4 _ClimoraSunTintColor;
uniform vec4 _ClimoraSunLightPower;
uniform vec4 _ClimoraSunVar1;
uniform vec4 _ClimoraSkyMie;

uniform vec4 _ClimoraDirLightColor[16];
uniform vec4 _ClimoraDirLightPosition[16];
uniform vec4 _ClimoraDirLightPower[16];
uniform vec4 _ClimoraDirLightVar1[16];
uniform vec4 _ClimoraDirLightViewportPosition[16];

// The direction in the world in which a pixel looks.
vec3 ViewRay(vec2 viewportUv) {
  vec4 view = _ClimoraInverseProj[0] * vec4(viewportUv * 2.0 - 1.0, 0.0, 1.0);
  return normalize(mat3(_ClimoraInverseView[0]) * (view.xyz / view.w));
}

// From 0 to 1, different for each pixel and without visible clumps.
float PixelNoise(vec2 pixel) { return fract(dot(pixel, vec2(0.7548777, 0.5698403))); }
