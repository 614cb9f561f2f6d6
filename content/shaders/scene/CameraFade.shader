// The picture faded towards black: unchanged at _Process 1, black at 0.
shader "Game/CameraFade"
property _Process float 1
cull Off
zwrite Off
ztest Always

fragment
  uniform sampler2D _MainTex;
  uniform float _Process;

  void main() {
    vec4 color = texture(_MainTex, uv);
    fragColor = vec4(color.rgb * clamp(_Process, 0.0, 1.0), color.a);
  }
end
