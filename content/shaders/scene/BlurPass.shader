// One axis of a blur; _Offsets.xy is the stride in texture coordinates.
shader "Game/PostEffect/BlurPass"

fragment
  #include "LineBlur.glsl"
  uniform sampler2D _MainTex;
  uniform vec4 _Offsets;

  void main() { fragColor = LineBlur(_MainTex, uv, _Offsets.xy); }
end
