// The sky of the Sky component: a gradient, the sun's glow, a moon, stars and drifting clouds. It needs no pictures:
// _MoonTex tints the moon, and _SpaceTex adds to the stars.
shader "Halcyra/GradientSkybox"
property _MainTex texture grey
property _BlendTex texture grey
property _BlendFactor float 0
property _Stretch float 16
property _Exposure float 1
property _SunColor color 0 0 0 1
property _SunOffset float 0
property _MoonTex texture white
property _MoonDirSize vector 0 -1 0 2
property _MoonAlpha float 0
property _SpaceTex cube
property _SpaceAlpha float 0
tag RenderType Background
queue Background
keywords SUN_ON MOON_ON SPACE_ON BLEND_ON CLOUDS_ON

cull Off
zwrite Off

common
  #include "Sky.glsl"
end

vertex
  void main() { SkyVertex(); }
end

fragment
  #include "Climora.glsl"
  #include "Lighting.glsl"

  uniform sampler2D _MainTex;
  uniform vec4 _MainTex_TexelSize;
  uniform sampler2D _BlendTex;
  uniform float _BlendFactor;
  uniform float _Stretch;
  uniform float _Exposure;
  uniform vec4 _SunColor;
  uniform float _SunOffset;
  uniform sampler2D _MoonTex;
  uniform vec4 _MoonDirSize;
  uniform float _MoonAlpha;
  uniform samplerCube _SpaceTex;
  uniform mat4 _SpaceTrans;
  uniform float _SpaceAlpha;
  // The clouds' lit colour, and their cover.
  uniform vec4 _SkyClouds;

  // Four unrelated numbers from 0 to 1, for four whole numbers.
  vec4 Scramble(ivec4 seed) {
    uvec4 bits = uvec4(seed) * 0x9E3779B1u;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6Du;
    return vec4(ivec4(bits >> 8)) / 16777216.0;
  }

  float Noise(vec2 place) {
    ivec2 cell = ivec2(floor(place));
    vec4 corners = Scramble(cell.x + cell.y * 1013 + ivec4(0, 1, 1013, 1014));
    vec2 t = smoothstep(0.0, 1.0, fract(place));
    vec2 sides = mix(corners.xy, corners.zw, t.y);
    return mix(sides.x, sides.y, t.x);
  }

  vec3 GradientColor(float height) {
    float rise = sign(height) * (1.0 - pow(max(1.0 - abs(height), 1e-5), max(_Stretch, 0.1) * 0.25));
    vec2 place = vec2(0.5, 0.5 + 0.5 * rise * (1.0 - _MainTex_TexelSize.y));
    vec3 color = textureLod(_MainTex, place, 0.0).rgb;
  #ifdef BLEND_ON
    color = mix(color, textureLod(_BlendTex, place, 0.0).rgb, Saturate(_BlendFactor));
  #endif
    return color;
  }

  // A wide glow that hugs the horizon in x, and the bright halo in y. Without a light manager it follows the main light.
  vec2 SunGlow(vec3 direction) {
    vec3 sun = _ClimoraSunDirectionUp.xyz == vec3(0.0) ? _MainLightDirection.xyz : _ClimoraSunDirectionUp.xyz;
    sun.y += _SunOffset;
    float facing = dot(direction, sun) * inversesqrt(max(dot(sun, sun), 1e-6));
    float side = max(facing, 0.0);
    side *= side;
    float wide = side * side / (1.0 + 30.0 * direction.y * direction.y);

    vec3 mie = _ClimoraSkyMie.y > 0.0 ? _ClimoraSkyMie.xyz : vec3(0.3873, 1.3844, 1.38);
    float spread = inversesqrt(max(mie.y - mie.z * facing, 0.004));
    float halo = 0.0016 * mie.x * (1.0 + facing * facing) * spread * spread * spread;
    return vec2(wide * 0.4, halo / (1.0 + halo * 0.6) * smoothstep(-0.08, 0.02, direction.y));
  }

  // At most one star in each cell of a grid on the cube around the camera.
  vec3 Stars(vec3 direction) {
    vec3 size = abs(direction);
    vec3 onCube = direction / max(size.x, max(size.y, size.z)) * 42.5;
    ivec3 cell = ivec3(floor(onCube));
    vec4 chance = Scramble((cell.x + cell.y * 131 + cell.z * 17167) * 4 + ivec4(0, 1, 2, 3));
    vec3 inFace = step(abs(onCube), vec3(42.499));
    vec3 offset = (fract(onCube) - 0.2 - 0.6 * chance.xyz) * inFace;
    float rank = chance.w * chance.w;
    rank *= rank * rank;
    float point = Saturate(1.0 - length(offset) / (0.09 + 0.08 * rank));
    float twinkle = 0.8 + 0.4 * abs(fract(_Time.x * 0.4 + chance.x * 9.0) - 0.5);
    return mix(vec3(0.7, 0.82, 1.0), vec3(1.0, 0.92, 0.8), chance.y) * point * rank * twinkle * 2.2;
  }

  vec3 OverlayMoon(vec3 color, vec3 direction) {
    vec3 toMoon = -_MoonDirSize.xyz;
    vec3 right = normalize(vec3(toMoon.z, 0.0, -toMoon.x) + vec3(1e-6, 0.0, 0.0));
    vec3 offset = (direction - toMoon) * _MoonDirSize.w * 10.0;
    float rim = length(offset);
    color += vec3(0.3, 0.4, 0.6) * _MoonAlpha / (1.0 + rim * rim * 0.35) * 0.55;

    vec2 face = vec2(dot(offset, right), dot(offset, cross(toMoon, right)));
    vec4 picture = textureLod(_MoonTex, face * 0.5 + 0.5, 0.0);
    float seas = smoothstep(0.35, 0.8, Noise(face * 2.3 + 7.0));
    vec3 surface = picture.rgb * mix(vec3(1.0, 0.98, 0.9), vec3(0.8, 0.83, 0.86), seas);
    return mix(color, surface, smoothstep(1.0, 0.94, rim) * picture.a * Saturate(_MoonAlpha));
  }

  // One layer overhead, and its like as a sea of cloud below the horizon. Both melt into the haze.
  vec3 OverlayClouds(vec3 color, vec3 direction, vec3 sunlight) {
    float height = abs(direction.y);
    bool below = direction.y < 0.0;
    vec2 place = direction.xz / (height + 0.14) * 1.3 + _Time.x * vec2(0.016, 0.006) + (below ? 40.0 : 0.0);
    float bulk = Noise(place);
    float billows = Noise(place * 2.3 + bulk + 11.0);
    float density = bulk * 0.55 + billows * 0.28 + Noise(place * 5.7 + billows) * 0.17;
    float depth = density - mix(0.78, 0.2, Saturate(_SkyClouds.a));
    float cover = smoothstep(0.0, 0.2, depth) * smoothstep(0.01, 0.2, height) * (below ? 0.3 : 0.88);
    vec3 cloud = mix(_SkyClouds.rgb, color, smoothstep(0.1, 0.4, depth) * 0.5) + sunlight;
    return mix(color, cloud, cover);
  }

  void main() {
    vec3 direction = normalize(skyDirection);
    vec3 color = GradientColor(direction.y);
    vec2 glow = vec2(0.0);
  #ifdef SUN_ON
    glow = SunGlow(direction);
    color += _SunColor.rgb * glow.x;
  #endif
  #ifdef SPACE_ON
    vec3 inSpace = mat3(_SpaceTrans) * direction;
    color += (Stars(inSpace) + texture(_SpaceTex, inSpace).rgb) * _SpaceAlpha * smoothstep(0.0, 0.2, direction.y);
  #endif
  #ifdef MOON_ON
    color = OverlayMoon(color, direction);
  #endif
  #ifdef CLOUDS_ON
    color = OverlayClouds(color, direction, _SunColor.rgb * glow.x * 0.6);
  #endif
    color += _SunColor.rgb * glow.y;
    // The noise hides the steps of a dark gradient.
    fragColor = vec4(color * _Exposure + (PixelNoise(gl_FragCoord.xy) - 0.5) / 255.0, 1.0);
  }
end
