// Depth of field: the circle of confusion from the depth (0), a half-size copy with it in alpha (2), a disc-shaped
// blur of that copy (3 to 6, by kernel size), a smoothing of the blur (7), and the blend of it over the picture (8).
shader "Hidden/Kyrn/DepthOfField"
cull Off
zwrite Off
ztest Always

common
  #include "PostProcessing.glsl"
  #include "Camera.glsl"
  uniform sampler2D _CoCTex;
  uniform sampler2D _DepthOfFieldTex;
  uniform float _Distance;
  uniform float _LensCoeff;
  uniform float _MaxCoC;
  uniform float _RcpMaxCoC;
  uniform float _RcpAspect;

  // The signed radius of blur, as a share of the screen's height: negative before the focus.
  float CircleOfConfusion(vec2 at) { return (texture(_CoCTex, at).r - 0.5) * 2.0 * _MaxCoC; }

  // Gathers a disc of rings around each texel; what lies behind blurs only over what is behind it too.
  vec4 Bokeh(int rings) {
    const float pi = 3.14159265;
    vec4 centre = texture(_MainTex, uv);
    float margin = _MainTex_TexelSize.y * 2.0;
    vec4 background = vec4(0.0);
    vec4 foreground = vec4(0.0);
    float count = 0.0;
    for (int ring = 0; ring <= rings; ++ring) {
      int points = ring == 0 ? 1 : ring * 7;
      float radius = float(ring) / float(rings) * _MaxCoC;
      for (int i = 0; i < points; ++i) {
        float angle = 2.0 * pi * float(i) / float(points);
        vec2 offset = vec2(cos(angle), sin(angle)) * radius;
        vec4 tap = texture(_MainTex, uv + vec2(offset.x * _RcpAspect, offset.y));
        float behind = max(min(centre.a, tap.a), 0.0);
        float backWeight = Saturate((behind - radius + margin) / margin);
        float frontWeight = Saturate((-tap.a - radius + margin) / margin) * step(_MainTex_TexelSize.y, -tap.a);
        background += vec4(tap.rgb, 1.0) * backWeight;
        foreground += vec4(tap.rgb, 1.0) * frontWeight;
        count += 1.0;
      }
    }
    background.rgb /= background.a + (background.a == 0.0 ? 1.0 : 0.0);
    foreground.rgb /= foreground.a + (foreground.a == 0.0 ? 1.0 : 0.0);
    background.a = smoothstep(_MainTex_TexelSize.y, _MainTex_TexelSize.y * 2.0, centre.a);
    foreground.a = Saturate(foreground.a * pi / count);
    return vec4(mix(background.rgb, foreground.rgb, foreground.a), max(background.a, foreground.a));
  }
end

vertex
  void main() { FullscreenVertex(); }
end

pass "CoCCalculation"
fragment
  void main() {
    float depth = SceneEyeDepth(uv);
    float coc = (depth - _Distance) * _LensCoeff / max(depth, 0.00001);
    fragColor = vec4(Saturate(coc * 0.5 * _RcpMaxCoC + 0.5));
  }
end

pass "CoCTemporalFilter"
fragment
  void main() { fragColor = texture(_MainTex, uv); }
end

pass "DownsampleAndPrefilter"
fragment
  void main() {
    vec2 texel = _MainTex_TexelSize.xy * 0.5;
    float c0 = CircleOfConfusion(uv + vec2(-texel.x, -texel.y));
    float c1 = CircleOfConfusion(uv + vec2(texel.x, -texel.y));
    float c2 = CircleOfConfusion(uv + vec2(-texel.x, texel.y));
    float c3 = CircleOfConfusion(uv + vec2(texel.x, texel.y));
    // The strongest blur of the four, with its sign: edges in focus do not bleed.
    float low = min(min(c0, c1), min(c2, c3));
    float high = max(max(c0, c1), max(c2, c3));
    float coc = -low > high ? low : high;
    fragColor = vec4(texture(_MainTex, uv).rgb, coc);
  }
end

pass "BokehSmallKernel"
fragment
  void main() { fragColor = Bokeh(1); }
end

pass "BokehMediumKernel"
fragment
  void main() { fragColor = Bokeh(2); }
end

pass "BokehLargeKernel"
fragment
  void main() { fragColor = Bokeh(3); }
end

pass "BokehVeryLargeKernel"
fragment
  void main() { fragColor = Bokeh(4); }
end

pass "PostFilter"
fragment
  void main() { fragColor = Box4(_MainTex, uv, _MainTex_TexelSize.xy * 0.5); }
end

pass "Combine"
fragment
  void main() {
    vec4 blurred = texture(_DepthOfFieldTex, uv);
    float coc = CircleOfConfusion(uv);
    float far = smoothstep(_MainTex_TexelSize.y * 2.0, _MainTex_TexelSize.y * 4.0, coc);
    vec4 color = texture(_MainTex, uv);
    float amount = far + blurred.a - far * blurred.a;
    fragColor = vec4(mix(color.rgb, blurred.rgb, amount), color.a);
  }
end
