// The soft dark disc under an actor: _Color, strongest at the quad's centre and gone at its rim.
shader "Halcyra/BlobShadow"
property _MainTex texture white
property _Color color 0 0 0 0.6
queue Transparent-10
tag RenderType Transparent

blend SrcAlpha OneMinusSrcAlpha
zwrite Off
offset -1 -1

common
  uniform sampler2D _MainTex;
  uniform vec4 _Color;
  varying vec2 uv;
end

vertex
  void main() {
    uv = aUv0.xy;
    gl_Position = ObjectToClip(aPosition);
  }
end

fragment
  void main() {
    float falloff = 1.0 - Saturate(length(uv * 2.0 - 1.0));
    vec4 color = texture(_MainTex, uv) * _Color;
    fragColor = vec4(color.rgb, color.a * smoothstep(0.0, 0.6, falloff));
  }
end
