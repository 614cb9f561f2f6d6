// A solid surface that takes no light.
shader "Vell/Unlit"
property _MainTex texture white
property _Color color 1 1 1 1
property _Cutoff float 0.5
property _CullMode float 2
tag RenderType Opaque
keywords ENABLE_ALPHA_TEST ENABLE_VERTICAL_FOG

cull [_CullMode]

common
  #include "Unlit.glsl"
end

vertex
  void main() { UnlitVertex(); }
end

fragment
  uniform float _Cutoff;

  void main() {
    vec4 color = UnlitColor();
  #ifdef ENABLE_ALPHA_TEST
    if (color.a < _Cutoff) discard;
  #endif
    fragColor = vec4(ApplyFog(color.rgb, unlitPosition), 1.0);
  }
end
