// Both stages of Vell/Lit, for shaders that build on it. They list its properties and keywords, as far as they use them.
// A face seen from behind, where culling is off, is lit by its reversed normal; a shader that defines LIT_SIDES_ALIKE
// before the include lights both sides by the normal it gives.

#include "Fog.glsl"
#include "Lighting.glsl"

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _MainTex_MipBias;
uniform vec4 _Color;
uniform vec4 _MainColor;
uniform vec4 _TintColor;
uniform vec4 _EmissionColor;
uniform float _Cutoff;
uniform vec4 _SpecularColor;
uniform float _Shininess;
uniform float _Reflectivity;
uniform vec4 _RimColor;
uniform float _RimIntensity;
uniform float _RimFresnel;

varying vec4 litUvs;  // The main texture's in xy, the lightmap's in zw.
varying vec4 litColor;
varying vec3 litPosition;
varying vec3 litNormal;
varying vec3 litVertexLight;
#ifndef LIT_SIDES_ALIKE
varying vec3 litBackVertexLight;
#endif

#ifdef VERTEX

// The whole vertex stage, for a vertex that ends up at this place in the world.
void LitVertex(vec3 worldPosition) {
  litUvs = vec4(TileUv(aUv0.xy, _MainTex_ST), LightmapUv());
  litColor = aColor * _Color;
#ifdef ENABLE_MAIN_COLOR
  litColor *= _MainColor;
#endif
  litPosition = worldPosition;
  litNormal = ObjectToWorldNormal(aNormal);
  litVertexLight = VertexLight(worldPosition, litNormal);
#ifndef LIT_SIDES_ALIKE
  litBackVertexLight = VertexLight(worldPosition, -litNormal);
#endif
  gl_Position = WorldToClip(worldPosition);
}

#else

// The normal of the side that the camera sees.
vec3 LitNormal() {
#ifdef LIT_SIDES_ALIKE
  return normalize(litNormal);
#else
  return normalize(gl_FrontFacing ? litNormal : -litNormal);
#endif
}

vec3 LitVertexLight() {
#ifdef LIT_SIDES_ALIKE
  return litVertexLight;
#else
  return gl_FrontFacing ? litVertexLight : litBackVertexLight;
#endif
}

// The surface's own colour. It discards what the alpha test cuts away.
vec4 LitAlbedo() {
  vec4 albedo = texture(_MainTex, litUvs.xy, _MainTex_MipBias) * litColor;
#ifdef ENABLE_ALPHA_TEST
  if (albedo.a < _Cutoff) discard;
#endif
  return albedo;
}

// The surface in its light, before the fog.
vec3 LitShade(vec3 albedo) {
  vec3 normal = LitNormal();
  vec3 toCamera = DirectionToCamera(litPosition);
  vec3 shade = BakedShade(litUvs.zw);
  vec3 color = albedo * (LitVertexLight() + PixelLight(litPosition, normal)) * shade + _EmissionColor.rgb;
#ifdef ENABLE_SPECULAR
  color += _SpecularColor.rgb * Highlight(normal, toCamera, _Shininess) * shade;
#endif
#ifdef ENABLE_REFLECTION
  color = mix(color, SceneReflection(reflect(-toCamera, normal)), _Reflectivity);
#endif
#ifdef ENABLE_TINT_COLOR
  color *= _TintColor.rgb;
#endif
#ifdef ENABLE_RIM
  color += _RimColor.rgb * _RimIntensity * Rim(normal, toCamera, _RimFresnel);
#endif
  return color;
}

// The whole fragment stage.
vec4 LitFragment() {
  vec4 albedo = LitAlbedo();
  return vec4(ApplyFog(LitShade(albedo.rgb), litPosition), albedo.a);
}

#endif
