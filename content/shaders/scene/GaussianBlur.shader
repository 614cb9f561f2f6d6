// One axis of a blur; _offsets.xy is the stride in pixels.
shader "Game/PostEffect/GaussianBlur"

fragment
  #include "LineBlur.glsl"
  uniform sampler2D _MainTex;
  uniform vec4 _MainTex_TexelSize;
  uniform vec4 _offsets;

  void main() { fragColor = LineBlur(_MainTex, uv, _offsets.xy * _MainTex_TexelSize.xy); }
end
