// The spotlight's hole: a capsule around the segment between (_Center_X, _Center_Y) and (_Center_XR, _Center_YR),
// in coordinates normalised to the covered rectangle, whose half-width is _Radius / 2 in units of the rectangle's
// height. The rectangle's aspect comes from how fast the coordinates change across pixels, so the same shader serves a
// full-screen image and a camera's picture.

uniform float _Radius;
uniform float _Center_X;
uniform float _Center_Y;
uniform float _Center_XR;
uniform float _Center_YR;

#ifdef FRAGMENT

// 1 inside the hole, 0 outside, with an edge a few pixels soft.
float GuideMaskHole(vec2 coordinates) {
  vec2 texel = max(abs(vec2(dFdx(coordinates.x), dFdy(coordinates.y))), vec2(1e-6));
  float aspect = texel.y / texel.x;
  vec2 scale = vec2(aspect, 1.0);
  vec2 p = coordinates * scale;
  vec2 a = vec2(_Center_X, _Center_Y) * scale;
  vec2 b = vec2(_Center_XR, _Center_YR) * scale;
  vec2 ab = b - a;
  float along = dot(ab, ab) > 0.0 ? clamp(dot(p - a, ab) / dot(ab, ab), 0.0, 1.0) : 0.0;
  float gap = length(p - (a + ab * along));
  float soft = 3.0 * texel.y;
  return 1.0 - smoothstep(_Radius * 0.5 - soft, _Radius * 0.5, gap);
}

#endif
