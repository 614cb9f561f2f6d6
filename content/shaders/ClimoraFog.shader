// The small passes of the full-screen fog. They leave the fog's lit colour in rgb and the sun shafts' strength in
// alpha; Climora/FogBlur lays both over the picture.
shader "Climora/Fog"

common
  #include "ClimoraFog.glsl"
end

// Its source holds nothing.
pass "Fog"
fragment
  uniform float _ClimoraFogDirectionalLightScatterIntensity;
  uniform float _ClimoraCloudGlobalShadow;

  // The fog glows towards each light. A dark slot may have any position and power.
  vec3 ScatteredLight(vec3 ray) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 16; ++i) {
      vec4 light = _ClimoraDirLightColor[i];
      if (light.a <= 0.0) continue;
      float facing = max(dot(ray, _ClimoraDirLightPosition[i].xyz), 1e-4);
      vec4 power = _ClimoraDirLightPower[i];
      sum += light.rgb * max(light.a, _ClimoraDirLightVar1[i].w) * pow(facing, max(power.x, 4.0)) * power.y;
    }
    float shade = mix(1.0, _ClimoraCloudGlobalShadow, _ClimoraFogCloudShadowStrength);
    return sum * shade * SafeShare(0.1 * _ClimoraFogDirectionalLightScatterIntensity * _ClimoraFogDensityScatter *
                                   _ClimoraFogLightAbsorption);
  }

  // How much open sky lies on the way from this pixel to the sun.
  float Shafts(vec3 ray) {
    int count = int(min(_ClimoraFogSunShaftsParam1.y, 64.0));
    float facing = dot(ray, _ClimoraSunDirectionUp.xyz);
    if (count < 1 || facing <= 0.0) return 0.0;

    for (int i = 0; i < 16; ++i) {
      vec4 sun = _ClimoraDirLightViewportPosition[i];
      float multiplier = _ClimoraDirLightVar1[i].z;
      bool isSun = dot(_ClimoraDirLightPosition[i].xyz, _ClimoraSunDirectionUp.xyz) > 0.9999;
      if (!isSun || multiplier <= 0.0 || sun.z <= 0.0) continue;

      vec2 stride = (sun.xy - uv) * _ClimoraFogSunShaftsParam1.x;
      vec2 place = uv + stride * PixelNoise(gl_FragCoord.xy) * _ClimoraFogSunShaftsParam2.z;
      float open = 0.0;
      float weight = 1.0;
      for (int k = 0; k < count; ++k) {
        open += IsSky(RawSceneDepth(Saturate(place))) ? weight : 0.0;
        weight *= _ClimoraFogSunShaftsParam2.y;
        place += stride;
      }
      float brightness = _ClimoraFogSunShaftsParam1.z * _ClimoraFogSunShaftsParam2.x * 0.25 * multiplier * sun.w;
      return open * _ClimoraFogSunShaftsParam1.w * brightness * pow(facing, 10.0) * Saturate(sun.z / _CameraClip.y * 10.0);
    }
    return 0.0;
  }

  void main() {
    vec3 ray = ViewRay(uv);
    fragColor = vec4(_ClimoraFogColor.rgb + ScatteredLight(ray), SafeShare(Shafts(ray)));
  }
end

// For a blur that weighs by depth; it finds the result in _ClimoraTemporaryDepthTexture.
pass "Depth"
fragment
  void main() { fragColor = vec4(SceneEyeDepth(uv)); }
end

// These two take the dither out of the shafts.
pass "SmoothRising"
fragment
  void main() { fragColor = Smoothed(uv, vec2(0.4, 0.4)); }
end

pass "SmoothFalling"
fragment
  void main() { fragColor = Smoothed(uv, vec2(0.4, -0.4)); }
end
