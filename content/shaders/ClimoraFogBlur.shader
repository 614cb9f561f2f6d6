// Blurs what Climora/Fog made, and lays it over the picture by each pixel's own depth.
shader "Climora/FogBlur"

common
  #include "ClimoraFog.glsl"
end

pass "Across"
fragment
  void main() { fragColor = Smoothed(uv, vec2(0.7, 0.0)); }
end

pass "Down"
fragment
  void main() { fragColor = Smoothed(uv, vec2(0.0, 0.7)); }
end

pass "Composite"
blend [_SrcBlendMode] [_DstBlendMode] Zero One
fragment
  void main() {
    vec4 fog = texture(_MainTex, uv);
    float depth = RawSceneDepth(uv);
    float away = length(ViewPositionAt(uv, depth));
    // The sky has its own haze, and shafts need some air in front of what they cross.
    float amount = IsSky(depth) ? 0.0 : DepthFogAmount(away);
    float air = IsSky(depth) ? 0.5 : away / (away + 12.0);
    vec3 shafts = _ClimoraSunColor.rgb * _ClimoraFogSunShaftsTintColor.rgb * fog.a * air;
    fragColor = vec4(fog.rgb * amount + shafts, amount);
  }
end
