// Composites the built-in effects over the picture: bloom (with lens dirt) and the colour-grading strip.
shader "Hidden/Kyrn/Uber"
keywords BLOOM_LOW BLOOM_DIRT COLOR_GRADING_LDR_2D FINALPASS
cull Off
zwrite Off
ztest Always

common
  #include "PostProcessing.glsl"
  uniform vec4 _UVTransform;
  uniform sampler2D _BloomTex;
  uniform vec4 _BloomTex_TexelSize;
  uniform vec4 _Bloom_Settings;  // sample scale, intensity, dirt intensity, levels
  uniform sampler2D _Bloom_DirtTex;
  uniform vec4 _Bloom_DirtTileOffset;
  uniform sampler2D _Lut2D;
  uniform vec4 _Lut2D_Params;  // 1 / width, 1 / height, height - 1

  // The strip holds 32 slices of blue side by side; red runs across a slice and green up it.
  vec3 ApplyLut2D(vec3 color) {
    vec3 scaleOffset = _Lut2D_Params.xyz;
    float slice = color.b * scaleOffset.z;
    float shift = floor(slice);
    vec2 at = color.rg * scaleOffset.z * scaleOffset.xy + scaleOffset.xy * 0.5;
    at.x += shift * scaleOffset.y;
    vec3 low = texture(_Lut2D, at).rgb;
    vec3 high = texture(_Lut2D, at + vec2(scaleOffset.y, 0.0)).rgb;
    return mix(low, high, slice - shift);
  }
end

vertex
  void main() { FullscreenVertex(); }
end

fragment
  void main() {
    vec2 at = uv * _UVTransform.xy + _UVTransform.zw;
    vec4 color = texture(_MainTex, at);
  #ifdef BLOOM_LOW
    vec3 bloom = Tent9(_BloomTex, at, _BloomTex_TexelSize.xy, _Bloom_Settings.x).rgb * _Bloom_Settings.y;
  #ifdef BLOOM_DIRT
    vec2 dirtAt = at * _Bloom_DirtTileOffset.xy + _Bloom_DirtTileOffset.zw;
    bloom += bloom * texture(_Bloom_DirtTex, dirtAt).rgb * _Bloom_Settings.z;
  #endif
    color.rgb = ToGamma(ToLinear(color.rgb) + bloom);
  #endif
  #ifdef COLOR_GRADING_LDR_2D
    color.rgb = ApplyLut2D(Saturate(color.rgb));
  #endif
    fragColor = color;
  }
end
