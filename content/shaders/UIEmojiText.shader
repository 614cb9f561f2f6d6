// Emoji texts. What a vertex draws follows from its texture coordinates:
//   uv1 (-1, -1)      a glyph of the font that flashes, _FlashSpeed times a second;
//   any other uv1     the emoji atlas _EmojiTex at uv1, in its own colours, faded by the vertex's alpha;
//   uv0 (0, 0)        the vertex colour alone (underlines);
//   otherwise         a glyph of the font, tinted by the vertex colour.
// A glyph with an outline width in uv2.z (written by the gradient effect) is drawn inside its rectangle in the font
// texture, tangent = (left, bottom, right, top), and ringed by uv3's colour that far out in texels, its edge
// sharpened by the power in uv2.w.
shader "UI/EmojiText"
property _MainTex texture white
property _EmojiTex texture white
property _Color color 1 1 1 1
property _FlashSpeed float 1
property _Stencil float 0
property _StencilComp float 8
property _StencilOp float 0
property _ColorMask float 15
property _UIZTest float 4
tag RenderType Transparent
queue Transparent

blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
cull Off
zwrite Off
ztest [_UIZTest]
stencil ref [_Stencil] compare [_StencilComp] pass [_StencilOp]
colormask [_ColorMask]

common
  #include "UI.glsl"
  #include "Camera.glsl"
  uniform sampler2D _EmojiTex;
  uniform vec4 _MainTex_TexelSize;
  uniform float _FlashSpeed;

  // 0 font, 1 solid, 2 atlas, 3 flashing font; taken from the triangle's last vertex, which is never the corner of
  // a glyph that may sit at the font texture's origin.
  flat varying float kind;
  varying vec2 emojiUv;
  varying vec4 glyphBounds;
  varying vec4 outline;
  varying vec4 outlineColor;
end
vertex
  void main() {
    UIVertex();
    emojiUv = aUv1.xy;
    glyphBounds = aTangent;
    outline = aUv2;
    outlineColor = aUv3;
    if (abs(aUv1.x + 1.0) < 0.001 && abs(aUv1.y + 1.0) < 0.001) {
      kind = 3.0;
    } else if (aUv1.x != 0.0 || aUv1.y != 0.0) {
      kind = 2.0;
    } else if (aUv0.x == 0.0 && aUv0.y == 0.0) {
      kind = 1.0;
    } else {
      kind = 0.0;
    }
  }
end
fragment
  float Coverage(vec2 place, bool bounded) {
    if (bounded && (any(lessThan(place, glyphBounds.xy)) || any(greaterThan(place, glyphBounds.zw)))) return 0.0;
    return UISample(place).a;
  }

  vec4 Glyph() {
    float width = outline.z;
    if (width <= 0.0) return vec4(vertexColor.rgb, vertexColor.a * UISample(uv).a);
    float inner = Coverage(uv, true);
    // The most coverage within the outline's reach, in twelve directions at two distances.
    float ring = inner;
    vec2 reach = _MainTex_TexelSize.xy * width;
    for (int step = 0; step < 12; ++step) {
      float angle = float(step) * 0.5235988;
      vec2 direction = vec2(cos(angle), sin(angle)) * reach;
      ring = max(ring, Coverage(uv + direction, true));
      ring = max(ring, Coverage(uv + direction * 0.5, true));
    }
    ring = pow(clamp(ring, 0.0, 1.0), max(outline.w, 0.0001));
    vec4 front = vec4(vertexColor.rgb, vertexColor.a * inner);
    vec4 back = vec4(outlineColor.rgb, outlineColor.a * vertexColor.a * ring);
    float alpha = front.a + back.a * (1.0 - front.a);
    vec3 rgb = (front.rgb * front.a + back.rgb * back.a * (1.0 - front.a)) / max(alpha, 0.0001);
    return vec4(rgb, alpha);
  }

  void main() {
    vec4 color;
    if (kind > 1.5 && kind < 2.5) {
      color = texture(_EmojiTex, emojiUv) * vec4(1.0, 1.0, 1.0, vertexColor.a);
    } else if (kind > 0.5 && kind < 1.5) {
      color = vertexColor;
    } else {
      color = Glyph();
      if (kind > 2.5) color.a *= 0.5 + 0.5 * cos(6.2831853 * _Time.z * _FlashSpeed);
    }
    fragColor = UIClip(color);
  }
end
