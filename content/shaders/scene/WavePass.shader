// One axis of a blur, seen as through moving water. _WaveStrength.xy is the sway in texture coordinates.
shader "Game/PostEffect/WavePass"

fragment
  #include "Camera.glsl"
  #include "LineBlur.glsl"
  uniform sampler2D _MainTex;
  uniform vec4 _Offsets;
  uniform vec4 _WaveStrength;

  void main() {
    vec2 sway = sin(uv.yx * vec2(17.0, 13.0) + _Time.y * vec2(2.3, 1.9));
    // The sway dies away towards the edges, beyond which there is no picture.
    vec2 inside = Saturate(min(uv, 1.0 - uv) * 10.0);
    fragColor = LineBlur(_MainTex, uv + sway * inside * _WaveStrength.xy * 0.5, _Offsets.xy);
  }
end
