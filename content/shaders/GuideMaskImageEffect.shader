// The tutorial spotlight as a camera's image effect: the picture dimmed toward _Color everywhere but inside the hole.
shader "Hidden/GuideMask"
property _Color color 0 0 0 0.7
property _Radius float 2
property _Center_X float 0.5
property _Center_Y float 0.5
property _Center_XR float 0.5
property _Center_YR float 0.5
cull Off
zwrite Off
ztest Always

common
  #include "GuideMask.glsl"
end
fragment
  uniform sampler2D _MainTex;
  uniform vec4 _Color;

  void main() {
    vec4 picture = texture(_MainTex, uv);
    float dim = _Color.a * (1.0 - GuideMaskHole(uv));
    fragColor = vec4(mix(picture.rgb, _Color.rgb, dim), picture.a);
  }
end
