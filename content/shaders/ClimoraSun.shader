// The sun's disc, on a quad or a sphere that is 1 across. Its radius in radians is the celestial object's scale.
// It is drawn before the sky, and stays in front of that by writing a depth just nearer.
shader "Climora/Sun"

cull Off

common
  #include "Climora.glsl"

  varying vec3 ray;
end

vertex
  void main() {
    // The mesh shrinks to a little more than the disc, so that few pixels are shaded.
    vec3 centre = ObjectToWorld(vec3(0.0));
    vec3 world = mix(centre, ObjectToWorld(aPosition), min(_ClimoraSunVar1.x * 2.0, 1.0));
    ray = world - _CameraPosition.xyz;
    vec4 clip = WorldToClip(world);
    gl_Position = vec4(clip.xy, clip.w * 0.999999, clip.w);
  }
end

fragment
  void main() {
    vec3 direction = normalize(ray);
    float rim = distance(direction, _ClimoraSunDirectionUp.xyz) / _ClimoraSunVar1.x;
    if (rim > 1.0 || direction.y < 0.0) discard;
    vec3 glare = _ClimoraSunColor.rgb * _ClimoraSunVar1.y + mix(0.9, 0.6, rim * rim * rim);
    fragColor = vec4(glare * _ClimoraSunTintColor.rgb * _ClimoraSunTintColor.a, 1.0);
  }
end
