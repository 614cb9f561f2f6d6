// What a ShadowProjector's camera draws the casters with: their coverage, in alpha. See-through ones cast no shadow.
shader "Game/ShadowCaster"
property _MainTex texture white
property _Cutoff float 0.5
keywords ENABLE_ALPHA_TEST

cull Off
zwrite Off

fragment
  uniform sampler2D _MainTex;
  uniform vec4 _MainTex_ST;
  uniform float _Cutoff;

  void main() {
  #if defined(ENABLE_ALPHA_TEST) || defined(CUTOUT)
    if (texture(_MainTex, TileUv(uv, _MainTex_ST)).a < _Cutoff) discard;
  #endif
    fragColor = vec4(0.0, 0.0, 0.0, 1.0);
  }
end

pass "Opaque"
tag RenderType Opaque

pass "Cutout"
tag RenderType TransparentCutout
common
  #define CUTOUT
end
