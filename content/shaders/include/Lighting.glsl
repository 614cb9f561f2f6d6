// The lights of a draw. List the keywords EXTRA_PIXEL_LIGHTS, LIGHTMAP_ON and _LightmapST_ON.
// A surface's light is `VertexLight` from the vertex stage plus `PixelLight`.

#include "Camera.glsl"

uniform vec4 _AmbientSky;
uniform vec4 _AmbientEquator;
uniform vec4 _AmbientGround;

// The brightest directional light: the direction towards it, and its colour times its intensity.
uniform vec4 _MainLightDirection;
uniform vec4 _MainLightColor;

// A position and 1 / range squared, or a direction towards the light and 0.
uniform vec4 _ExtraLightPlaces[4];
uniform vec4 _ExtraLightColors[4];
// How many of them are computed per pixel, then how many there are.
uniform vec4 _ExtraLightCounts;

uniform samplerCube _SceneReflection;
// How much of the ambient colours and how much of the cube map a mirror shows.
uniform vec4 _SceneReflectionWeights;

uniform sampler2D _Lightmap;

vec3 AmbientLight(vec3 normal) {
  return mix(_AmbientEquator.rgb, normal.y > 0.0 ? _AmbientSky.rgb : _AmbientGround.rgb, abs(normal.y));
}

vec3 MainLight(vec3 normal) { return _MainLightColor.rgb * max(dot(normal, _MainLightDirection.xyz), 0.0); }

vec3 ExtraLights(vec3 position, vec3 normal, int first, int last) {
  vec3 sum = vec3(0.0);
  for (int i = first; i < last; ++i) {
    vec4 place = _ExtraLightPlaces[i];
    vec3 toLight = place.w > 0.0 ? place.xyz - position : place.xyz;
    float squaredDistance = max(dot(toLight, toLight), 1e-6);
    float reach = Saturate(1.0 - squaredDistance * place.w);
    sum += _ExtraLightColors[i].rgb * reach * reach * max(dot(normal, toLight) * inversesqrt(squaredDistance), 0.0);
  }
  return sum;
}

#ifdef VERTEX

uniform vec4 _LightmapScaleOffset;
#if defined(INSTANCED) && defined(_LightmapST_ON)
uniform vec4 _LightmapST[128];
#endif

vec2 LightmapUv() {
#if defined(INSTANCED) && defined(_LightmapST_ON)
  return TileUv(aUv1.xy, _LightmapST[min(InstanceIndex(), 127)]);
#else
  return TileUv(aUv1.xy, _LightmapScaleOffset);
#endif
}

// The ambient light, and the extra lights that are not computed per pixel.
vec3 VertexLight(vec3 position, vec3 normal) {
  return AmbientLight(normal) + ExtraLights(position, normal, int(_ExtraLightCounts.x), int(_ExtraLightCounts.y));
}

#else

// A lightmap multiplies the live light, so that baked shade and tint last through the day; without one this is white.
vec3 BakedShade(vec2 lightmapUv) {
#ifdef LIGHTMAP_ON
  return texture(_Lightmap, lightmapUv).rgb;
#else
  return vec3(1.0);
#endif
}

vec3 PixelLight(vec3 position, vec3 normal) {
#ifdef EXTRA_PIXEL_LIGHTS
  return MainLight(normal) + ExtraLights(position, normal, 0, int(_ExtraLightCounts.x));
#else
  return MainLight(normal);
#endif
}

// The main light's highlight.
vec3 Highlight(vec3 normal, vec3 toCamera, float shininess) {
  vec3 halfway = normalize(toCamera + _MainLightDirection.xyz);
  return MainLight(normal) * pow(max(dot(normal, halfway), 1e-4), shininess);
}

// What a mirror shows in a direction.
vec3 SceneReflection(vec3 direction) {
  return AmbientLight(direction) * _SceneReflectionWeights.x +
         texture(_SceneReflection, direction).rgb * _SceneReflectionWeights.y;
}

// From 0 where a surface faces the camera to 1 at its outline; a higher power gives a thinner rim.
float Rim(vec3 normal, vec3 toCamera, float power) { return pow(max(1.0 - abs(dot(normal, toCamera)), 1e-4), power); }

#endif
