// For a Projector: darkens surfaces where _ShadowTex is covered. Have the projector ignore the casters' layers.
shader "Game/ShadowProjector"
property _ShadowTex texture clear
property _Color color 0.45 0.47 0.55 1
property _Softness float 1.5
queue AlphaTest+10

blend DstColor Zero Zero One
zwrite Off
offset -1 -1

common
  varying vec4 beamPosition;
end

vertex
  uniform mat4 _ProjectorMatrix;

  void main() {
    vec3 position = ObjectToWorld(aPosition);
    beamPosition = _ProjectorMatrix * vec4(position, 1.0);
    gl_Position = WorldToClip(position);
  }
end

fragment
  uniform sampler2D _ShadowTex;
  uniform vec4 _ShadowTex_TexelSize;
  uniform vec4 _Color;      // What a full shadow multiplies the surface by.
  uniform float _Softness;  // In pixels of the texture.

  float Coverage(vec2 place) { return textureLod(_ShadowTex, place, 0.0).a; }

  void main() {
    vec3 place = beamPosition.xyz / beamPosition.w;
    vec3 margin = min(place, 1.0 - place);
    if (beamPosition.w <= 0.0 || min(min(margin.x, margin.y), margin.z) < 0.0) discard;

    vec4 reach = _ShadowTex_TexelSize.xyxy * _Softness * vec4(1.0, 1.0, -1.0, -1.0);
    float shadow = (Coverage(place.xy + reach.xy) + Coverage(place.xy + reach.zy) + Coverage(place.xy + reach.xw) +
                    Coverage(place.xy + reach.zw)) / 4.0;
    shadow *= Saturate(min(margin.x, margin.y) * 20.0) * _Color.a;
    fragColor = vec4(mix(vec3(1.0), _Color.rgb, shadow), 1.0);
  }
end
