// The clipping of renderers that the UI shows: with ENABLE_CLIP_RECT listed and on, a pixel outside _ClipRect,
// (left, bottom, right, top) in the pixels of the target counted from its lower left corner, is dropped.

#ifndef VERTEX

uniform vec4 _ClipRect;

void ClipToScreenRect() {
#ifdef ENABLE_CLIP_RECT
  if (any(lessThan(gl_FragCoord.xy, _ClipRect.xy)) || any(greaterThan(gl_FragCoord.xy, _ClipRect.zw))) discard;
#endif
}

#endif
