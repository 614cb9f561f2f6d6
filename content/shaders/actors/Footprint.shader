// Footprints on the ground: _MainTex times _Color. The second texture coordinates hold each quad's expiry, in seconds
// since the scene was loaded, and its fade length; it fades over that length before the expiry and is gone after it.
shader "Halcyra/Footprint"
property _MainTex texture white
property _Color color 0 0 0 0.5
queue Transparent-20
tag RenderType Transparent

blend SrcAlpha OneMinusSrcAlpha
zwrite Off
offset -1 -1

common
  #include "Camera.glsl"
  uniform sampler2D _MainTex;
  uniform vec4 _MainTex_ST;
  uniform vec4 _Color;
  varying vec2 uv;
  varying float life;
end

vertex
  void main() {
    uv = TileUv(aUv0.xy, _MainTex_ST);
    float left = aUv1.x - _Time.x;
    life = aUv1.y > 0.0 ? Saturate(left / aUv1.y) : step(0.0, left);
    gl_Position = ObjectToClip(aPosition);
  }
end

fragment
  void main() {
    if (life <= 0.0) discard;
    vec4 color = texture(_MainTex, uv) * _Color;
    fragColor = vec4(color.rgb, color.a * life);
  }
end
