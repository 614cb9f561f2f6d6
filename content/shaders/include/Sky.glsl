// For sky materials, which a camera draws on a cube around itself, with `cull Off` and `zwrite Off`.

// The direction in which a pixel looks; normalise it in the fragment stage.
varying vec3 skyDirection;

#ifdef VERTEX

// The whole vertex stage. It puts the sky just inside the far plane, behind all that wrote depth.
void SkyVertex() {
  skyDirection = aPosition;
  vec4 clip = ObjectToClip(aPosition);
  gl_Position = vec4(clip.xy, clip.w * 0.9999998, clip.w);
}

#endif
