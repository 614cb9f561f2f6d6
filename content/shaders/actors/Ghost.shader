// A see-through copy of an actor, lit at its edges: _MainTex times _Color, faded by _Alpha.
shader "Halcyra/Ghost"
property _MainTex texture white
property _Color color 0.6 0.8 1 1
property _Alpha float 0.5
property _RimFresnel float 2
queue Transparent
tag RenderType Transparent

blend SrcAlpha OneMinusSrcAlpha
zwrite Off

common
  #include "Camera.glsl"
  uniform sampler2D _MainTex;
  uniform vec4 _MainTex_ST;
  uniform vec4 _Color;
  uniform float _Alpha;
  uniform float _RimFresnel;
  varying vec2 uv;
  varying vec3 worldNormal;
  varying vec3 worldPosition;
end

vertex
  void main() {
    uv = TileUv(aUv0.xy, _MainTex_ST);
    worldPosition = ObjectToWorld(aPosition);
    worldNormal = ObjectToWorldNormal(aNormal);
    gl_Position = WorldToClip(worldPosition);
  }
end

fragment
  void main() {
    vec4 color = texture(_MainTex, uv) * _Color;
    vec3 toCamera = normalize(_CameraPosition.xyz - worldPosition);
    float edge = pow(1.0 - Saturate(abs(dot(normalize(worldNormal), toCamera))), _RimFresnel);
    fragColor = vec4(color.rgb * (1.0 + edge), color.a * _Alpha);
  }
end
