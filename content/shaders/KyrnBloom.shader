// The bloom pyramid. 0 and 1 keep what is brighter than the threshold and halve the size; 2 and 3 halve it again;
// 4 and 5 enlarge a smaller level and add it to the one of its size ("_BloomTex"). The pyramid adds linear light.
shader "Hidden/Kyrn/Bloom"
cull Off
zwrite Off
ztest Always

common
  #include "PostProcessing.glsl"
  uniform sampler2D _BloomTex;
  uniform vec4 _Threshold;  // threshold, threshold - knee, 2 x knee, 0.25 / knee
  uniform float _SampleScale;

  // A soft knee: a quadratic ramp around the threshold, then linear above it.
  vec3 Bright(vec3 color) {
    float brightness = max(color.r, max(color.g, color.b));
    float soft = clamp(brightness - _Threshold.y, 0.0, _Threshold.z);
    soft = soft * soft * _Threshold.w;
    float kept = max(soft, brightness - _Threshold.x) / max(brightness, 0.00001);
    return color * kept;
  }

  vec4 Prefilter() { return vec4(Bright(ToLinear(Box4(_MainTex, uv, _MainTex_TexelSize.xy).rgb)), 1.0); }
  vec4 Upsample() {
    return vec4(Tent9(_MainTex, uv, _MainTex_TexelSize.xy, _SampleScale).rgb + texture(_BloomTex, uv).rgb, 1.0);
  }
end

vertex
  void main() { FullscreenVertex(); }
end

pass "Prefilter13"
fragment
  void main() { fragColor = Prefilter(); }
end

pass "Prefilter4"
fragment
  void main() { fragColor = Prefilter(); }
end

pass "Downsample13"
fragment
  void main() { fragColor = Box4(_MainTex, uv, _MainTex_TexelSize.xy); }
end

pass "Downsample4"
fragment
  void main() { fragColor = Box4(_MainTex, uv, _MainTex_TexelSize.xy); }
end

pass "UpsampleTent"
fragment
  void main() { fragColor = Upsample(); }
end

pass "UpsampleBox"
fragment
  void main() { fragColor = Upsample(); }
end
