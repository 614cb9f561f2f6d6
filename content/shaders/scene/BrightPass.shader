// Keeps what is brighter than a threshold, stretched so that white stays white.
shader "Game/PostEffect/BrightPass"
property _Threshhold vector 0.5 0.5 0.5 0.5

fragment
  uniform sampler2D _MainTex;
  uniform vec4 _Threshhold;

  void main() {
    vec3 excess = max(texture(_MainTex, uv).rgb - _Threshhold.rgb, 0.0);
    fragColor = vec4(excess / clamp(1.0 - _Threshhold.rgb, 0.25, 1.0), 1.0);
  }
end
