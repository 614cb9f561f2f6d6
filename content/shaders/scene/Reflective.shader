// A lit surface that shows the picture of a Mirror (_Ref), or of a Mirror2 or PlanarReflection (_ReflectionTex).
// Without either it is a plain surface. _Ripple makes it water.
shader "Game/Reflective"
property _MainTex texture white
property _Color color 1 1 1 1
property _ReflectionTex texture clear
property _Ref texture clear
property _Reflectivity float 0.6
property _Ripple float 0
property _RippleScale float 2.5
tag RenderType Opaque
keywords ENABLE_VERTICAL_FOG EXTRA_PIXEL_LIGHTS LIGHTMAP_ON

common
  #include "Lit.glsl"
  varying vec4 clipPosition;
end

vertex
  void main() {
    LitVertex(ObjectToWorld(aPosition));
    clipPosition = gl_Position;
  }
end

fragment
  uniform sampler2D _ReflectionTex;
  uniform sampler2D _Ref;
  uniform float _Ripple;       // How far the picture sways, in the world's units.
  uniform float _RippleScale;  // Higher makes shorter waves.

  vec2 Waves(vec2 place) {
    return sin(place.yx + sin(place * 0.7 + _Time.y * 0.6) + _Time.y * vec2(1.3, 1.1)) +
           0.5 * sin(place * 2.3 + place.yx * 1.1 - _Time.y * 1.7);
  }

  void main() {
    vec2 place = (clipPosition.xy + Waves(litPosition.xz * _RippleScale) * _Ripple) / clipPosition.w * 0.5 + 0.5;
    vec4 reflection = texture(_ReflectionTex, place) + texture(_Ref, place);

    // A flat look reflects more than a steep one.
    float grazing = pow(1.0 - Saturate(dot(LitNormal(), DirectionToCamera(litPosition))), 4.0);
    float share = mix(_Reflectivity, sqrt(_Reflectivity), grazing) * Saturate(reflection.a);
    fragColor = vec4(ApplyFog(mix(LitShade(LitAlbedo().rgb), reflection.rgb, share), litPosition), 1.0);
  }
end
