// A plain sky: three colours with a glow around the main light, or with ENABLE_CUBE a cube map.
shader "Vell/Skybox"
property _SkyColor color 0.25 0.47 0.82 1
property _HorizonColor color 0.76 0.85 0.93 1
property _GroundColor color 0.45 0.47 0.48 1
property _Cube cube
property _Exposure float 1
tag RenderType Background
queue Background
keywords ENABLE_CUBE

cull Off
zwrite Off

common
  #include "Sky.glsl"
end

vertex
  void main() { SkyVertex(); }
end

fragment
  #include "Lighting.glsl"

  uniform vec4 _SkyColor;
  uniform vec4 _HorizonColor;
  uniform vec4 _GroundColor;
  uniform samplerCube _Cube;
  uniform float _Exposure;

  void main() {
  #ifdef ENABLE_CUBE
    vec3 color = texture(_Cube, skyDirection).rgb;
  #else
    vec3 direction = normalize(skyDirection);
    float haze = 1.0 - abs(direction.y);
    haze *= haze;
    vec3 color = mix(direction.y > 0.0 ? _SkyColor.rgb : _GroundColor.rgb, _HorizonColor.rgb, haze * haze);
    float offSun = 1.0 - dot(direction, _MainLightDirection.xyz);
    color += _MainLightColor.rgb * Saturate(direction.y * 20.0) * 0.002 / (offSun + 0.0015);
  #endif
    fragColor = vec4(color * _Exposure, 1.0);
  }
end
