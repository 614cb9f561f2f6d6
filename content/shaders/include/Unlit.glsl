// What the unlit shaders share: a texture times the vertex colour and _Color.

#include "Fog.glsl"

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _MainTex_MipBias;
uniform vec4 _Color;

varying vec2 unlitUv;
varying vec4 unlitColor;
varying vec3 unlitPosition;

#ifdef VERTEX

void UnlitVertex() {
  unlitUv = TileUv(aUv0.xy, _MainTex_ST);
  unlitColor = aColor * _Color;
  unlitPosition = ObjectToWorld(aPosition);
  gl_Position = WorldToClip(unlitPosition);
}

#else

uniform float _SoftParticles;
uniform float _SoftDistance;

vec4 UnlitColor() { return texture(_MainTex, unlitUv, _MainTex_MipBias) * unlitColor; }

// Fades out over _SoftDistance in front of the opaque scene, where the quality settings and the camera allow it.
float SoftEdge() {
#ifdef ENABLE_SOFT_EDGE
  if (_SoftParticles * _HasCameraDepthTexture > 0.0) {
    return Saturate((SceneEyeDepth(TargetUv()) - EyeDepthOf(unlitPosition)) / max(_SoftDistance, 1e-4));
  }
#endif
  return 1.0;
}

#endif
