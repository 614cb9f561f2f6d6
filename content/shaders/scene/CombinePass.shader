// Bloom, saturation, colour curves and a vignette in one pass.
// As the replacement shader of the camera that picks what blooms, it draws each object's texture times its colour.
shader "Game/PostEffect/CombinePass"
property _MainTex texture white
property _Color color 1 1 1 1
property _BloomTex texture black
keywords _BLOOM_ADD _BLOOM_SCREEN _COLOR_CURVE _SATURATION _VIGNETTE_INTENSITY

fragment
  uniform sampler2D _MainTex;
  uniform vec4 _Color;
  uniform sampler2D _BloomTex;
  uniform float _BloomIntensity;
  uniform float _Saturation;
  uniform sampler2D _CurveTex;  // 256 x 4: rows 0, 1 and 2 are the red, green and blue curves.
  uniform float _VignetteIntensity;

  float Curve(float value, float row) { return texture(_CurveTex, vec2(value + 0.5 / 256.0, (row + 0.5) / 4.0)).r; }

  void main() {
    vec4 source = texture(_MainTex, uv) * _Color;
    vec3 color = source.rgb;
  #if defined(_BLOOM_ADD)
    color += texture(_BloomTex, uv).rgb * _BloomIntensity;
  #elif defined(_BLOOM_SCREEN)
    color = 1.0 - (1.0 - Saturate(color)) * (1.0 - Saturate(texture(_BloomTex, uv).rgb * _BloomIntensity));
  #endif
  #ifdef _COLOR_CURVE
    color = vec3(Curve(color.r, 0.0), Curve(color.g, 1.0), Curve(color.b, 2.0));
  #endif
  #ifdef _SATURATION
    color = mix(vec3(Luminance(color)), color, _Saturation);
  #endif
  #ifdef _VIGNETTE_INTENSITY
    vec2 fromCenter = uv * 2.0 - 1.0;
    color *= Saturate(1.0 - dot(fromCenter, fromCenter) * 0.5 * _VignetteIntensity);
  #endif
    fragColor = vec4(color, source.a);
  }
end
