// What the full-screen passes of the post-processing stack share. They draw one triangle that covers the viewport,
// placed without any matrix.

varying vec2 uv;

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;

#ifdef VERTEX
void FullscreenVertex() {
  gl_Position = vec4(aPosition.xy, 0.0, 1.0);
  uv = aPosition.xy * 0.5 + 0.5;
}
#endif

// Pictures hold gamma values; light adds up in linear ones.
vec3 ToLinear(vec3 color) { return pow(max(color, 0.0), vec3(2.2)); }
vec3 ToGamma(vec3 color) { return pow(max(color, 0.0), vec3(1.0 / 2.2)); }

// Four bilinear taps a texel apart: the average of a 4 x 4 block.
vec4 Box4(sampler2D picture, vec2 at, vec2 texel) {
  vec4 d = texel.xyxy * vec4(-1.0, -1.0, 1.0, 1.0);
  return (texture(picture, at + d.xy) + texture(picture, at + d.zy) + texture(picture, at + d.xw) +
          texture(picture, at + d.zw)) * 0.25;
}

// A 3 x 3 tent, for smooth enlargement.
vec4 Tent9(sampler2D picture, vec2 at, vec2 texel, float scale) {
  vec4 d = texel.xyxy * vec4(1.0, 1.0, -1.0, 0.0) * scale;
  vec4 sum = texture(picture, at - d.xy);
  sum += texture(picture, at - d.wy) * 2.0;
  sum += texture(picture, at - d.zy);
  sum += texture(picture, at + d.zw) * 2.0;
  sum += texture(picture, at) * 4.0;
  sum += texture(picture, at + d.xw) * 2.0;
  sum += texture(picture, at + d.zy);
  sum += texture(picture, at + d.wy) * 2.0;
  sum += texture(picture, at + d.xy);
  return sum * (1.0 / 16.0);
}
