// A picture on a dome, behind all scenery however large the dome is. _Transparency 1 shows it fully.
shader "Halcyra/BackgroundDome"
property _MainTex texture white
property _Transparency float 1
tag RenderType Background
queue Transparent-400

blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
cull Off
zwrite Off

common
  uniform sampler2D _MainTex;
  uniform vec4 _MainTex_ST;
  uniform float _Transparency;
  varying vec2 uv;
end

vertex
  void main() {
    uv = TileUv(aUv0.xy, _MainTex_ST);
    vec4 clip = ObjectToClip(aPosition);
    gl_Position = vec4(clip.xy, clip.w * 0.9999998, clip.w);
  }
end

fragment
  void main() {
    fragColor = texture(_MainTex, uv);
    fragColor.a *= Saturate(_Transparency);
  }
end
