// What every shader of UI graphics shares: placing, the two kinds of mask, and the tinted main texture.
// Its vertex stage calls UIVertex(), and its fragment stage ends with fragColor = UIClip(colour).
// docs/ui.md gives the render state that goes with it.

uniform sampler2D _MainTex;
uniform float _MainTex_MipBias;
uniform vec4 _Color;

// Set for each draw by the canvas. The rectangle is (left, bottom, right, top) in the root canvas's space.
uniform vec4 _UIClipRect;
uniform float _UIClips;
uniform float _UIAlphaCutoff;

varying vec2 uv;
varying vec4 vertexColor;
varying vec2 canvasPosition;

#ifdef VERTEX

void UIVertex() {
  uv = aUv0.xy;
  vertexColor = aColor * _Color;
  canvasPosition = aPosition.xy;
  gl_Position = ObjectToClip(aPosition);
}

#else

// A font's texture reads as white with the coverage as alpha.
vec4 UISample(vec2 coordinates) { return texture(_MainTex, coordinates, _MainTex_MipBias); }

// Drops the pixel outside a rectangular mask, and where the shape of a stencil mask is transparent.
vec4 UIClip(vec4 color) {
  bool outside = any(lessThan(canvasPosition, _UIClipRect.xy)) || any(greaterThan(canvasPosition, _UIClipRect.zw));
  if ((_UIClips > 0.5 && outside) || color.a < _UIAlphaCutoff) discard;
  return color;
}

#endif
