// What a full-screen fog's profile sets, on the fog material and on the blur material.

#include "Climora.glsl"

uniform vec4 _ClimoraFogColor;
uniform float _ClimoraFogStartDepth;
uniform float _ClimoraFogEndDepth;
uniform float _ClimoraFogDensity;
uniform float _ClimoraFogDensityScatter;
uniform float _ClimoraFogFactorMax;
uniform float _ClimoraFogFactorMultiplier;
uniform float _ClimoraFogLightAbsorption;
uniform float _ClimoraFogCloudShadowStrength;
uniform vec4 _ClimoraFogSunShaftsParam1;
uniform vec4 _ClimoraFogSunShaftsParam2;
uniform vec4 _ClimoraFogSunShaftsTintColor;

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;

// Like `Saturate`, but a value that is no number gives 0, so that a faulty setting cannot blacken the picture.
float SafeShare(float x) { return x > 0.0 ? min(x, 1.0) : 0.0; }

bool IsSky(float rawDepth) { return rawDepth >= 1.0; }

// From 0 (clear) to 1. The density is per world unit, and whatever is still clear at the end depth goes there.
float DepthFogAmount(float away) {
  float within = max(away - _ClimoraFogStartDepth, 0.0);
  float range = max(_ClimoraFogEndDepth - _ClimoraFogStartDepth, 1e-4);
  float clear = exp(-_ClimoraFogDensity * within) * (1.0 - Saturate(within / range) * step(1e-9, _ClimoraFogDensity));
  return min(SafeShare((1.0 - clear) * _ClimoraFogFactorMultiplier), SafeShare(_ClimoraFogFactorMax));
}

// Three taps between texels, which weigh four texels along a direction.
vec4 Smoothed(vec2 place, vec2 direction) {
  vec2 reach = direction * _MainTex_TexelSize.xy * 1.3;
  return texture(_MainTex, place) * 0.4 + (texture(_MainTex, place - reach) + texture(_MainTex, place + reach)) * 0.3;
}
