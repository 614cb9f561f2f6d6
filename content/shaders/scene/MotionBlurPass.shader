// Streaks the picture away from its centre, which stays sharp, as when rushing forwards.
shader "Game/PostEffect/MotionBlurPass"
property _fSampleDist float 0.3
property _fSampleStrength float 3.5

fragment
  uniform sampler2D _MainTex;
  uniform float _fSampleDist;      // The length of the streaks.
  uniform float _fSampleStrength;  // How near to the centre they begin.

  void main() {
    const int taps = 12;
    vec2 toCenter = 0.5 - uv;
    vec2 streak = toCenter * _fSampleDist * 0.5 * Saturate(length(toCenter) * _fSampleStrength);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < taps; ++i) sum += texture(_MainTex, uv + streak * (float(i) / float(taps)));
    fragColor = sum / float(taps);
  }
end
