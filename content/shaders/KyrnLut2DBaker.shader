// Bakes colour grading into a strip of 32 slices of 32 x 32 texels: blue steps from slice to slice, red runs across a
// slice and green up it. Each texel holds the graded colour of the colour it stands for, and the uber pass looks every
// pixel up in the strip. Pass 0 grades the plain colours; 1 grades the colours of a user's strip ("_MainTex"), mixed
// with the plain ones by "_UserLut2D_Params".w; 2 is the same as 0. The defaults below grade nothing.
shader "Hidden/Kyrn/Lut2DBaker"
property _ColorBalance vector 1 1 1 0
property _ColorFilter color 1 1 1 1
property _HueSatCon vector 0 1 1 0
property _ChannelMixerRed vector 1 0 0 0
property _ChannelMixerGreen vector 0 1 0 0
property _ChannelMixerBlue vector 0 0 1 0
property _Lift vector 0 0 0 0
property _InvGamma vector 1 1 1 0
property _Gain vector 1 1 1 0
property _Brightness float 1
property _UserLut2D_Params vector 1 1 1 0
cull Off
zwrite Off
ztest Always

common
  #include "PostProcessing.glsl"
  uniform vec4 _Lut2D_Params;      // slices, half a texel across and up, slices / (slices - 1)
  uniform vec4 _UserLut2D_Params;  // 1 / width, 1 / height, height - 1, how much of the user's strip
  uniform vec4 _ColorBalance;      // factors on the cone responses
  uniform vec4 _ColorFilter;
  uniform vec4 _HueSatCon;  // hue shift in turns, saturation, contrast
  uniform vec4 _ChannelMixerRed;
  uniform vec4 _ChannelMixerGreen;
  uniform vec4 _ChannelMixerBlue;
  uniform vec4 _Lift;
  uniform vec4 _InvGamma;
  uniform vec4 _Gain;
  uniform float _Brightness;
  // 128 samples of each curve. Row 0: hue against hue, hue against saturation, saturation against saturation,
  // luminance against saturation, all 0.5 where they change nothing. Row 1: red, green, blue and the master curve.
  uniform sampler2D _Curves;
  uniform vec4 _Curves_TexelSize;

  // The colour that a texel of the strip stands for.
  vec3 StripColor(vec2 at) {
    at -= _Lut2D_Params.yz;
    vec3 color;
    color.r = fract(at.x * _Lut2D_Params.x);
    color.b = at.x - color.r / _Lut2D_Params.x;
    color.g = at.y;
    return color * _Lut2D_Params.w;
  }

  vec3 LookUp(sampler2D strip, vec3 color, vec3 scaleOffset) {
    float slice = color.b * scaleOffset.z;
    float shift = floor(slice);
    vec2 at = color.rg * scaleOffset.z * scaleOffset.xy + scaleOffset.xy * 0.5;
    at.x += shift * scaleOffset.y;
    vec3 low = texture(strip, at).rgb;
    vec3 high = texture(strip, at + vec2(scaleOffset.y, 0.0)).rgb;
    return mix(low, high, slice - shift);
  }

  // A curve between its samples, which lie at 0, 1/128 ... 127/128. A looping one wraps round; any other runs on
  // along its last two samples, so that 1 reaches the curve's value at 1.
  vec4 Curve(int row, float x, bool loop) {
    float at = x * 128.0;
    int first = int(floor(at));
    int second;
    if (loop) {
      first = int(mod(float(first), 128.0));
      second = int(mod(float(first + 1), 128.0));
    } else {
      first = clamp(first, 0, 126);
      second = first + 1;
    }
    float between = at - floor(at);
    if (!loop) between = at - float(first);
    return mix(texelFetch(_Curves, ivec2(first, row), 0), texelFetch(_Curves, ivec2(second, row), 0), between);
  }

  vec3 RgbToHsv(vec3 c) {
    float high = max(c.r, max(c.g, c.b));
    float low = min(c.r, min(c.g, c.b));
    float range = high - low;
    float hue = 0.0;
    if (range > 1e-6) {
      if (high == c.r) hue = (c.g - c.b) / range;
      else if (high == c.g) hue = 2.0 + (c.b - c.r) / range;
      else hue = 4.0 + (c.r - c.g) / range;
      hue = fract(hue / 6.0 + 1.0);
    }
    return vec3(hue, high > 1e-6 ? range / high : 0.0, high);
  }

  vec3 HsvToRgb(vec3 c) {
    vec3 ramp = clamp(abs(fract(c.x + vec3(0.0, 2.0, 1.0) / 3.0) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
    return c.z * mix(vec3(1.0), ramp, c.y);
  }

  // Daylight white balance works on cone responses (CAT02).
  vec3 WhiteBalance(vec3 linear) {
    const mat3 toLms = mat3(0.7328, -0.7036, 0.0030, 0.4296, 1.6975, 0.0136, -0.1624, 0.0061, 0.9834);
    return inverse(toLms) * ((toLms * linear) * _ColorBalance.rgb);
  }

  vec3 Grade(vec3 color) {
    // What mixes light is done on linear values.
    vec3 linear = WhiteBalance(ToLinear(color)) * _ColorFilter.rgb;
    linear = vec3(dot(linear, _ChannelMixerRed.rgb), dot(linear, _ChannelMixerGreen.rgb),
                  dot(linear, _ChannelMixerBlue.rgb));
    color = ToGamma(linear);

    // Lift raises the darks, gain scales the lights and gamma bends the middle.
    color = color * _Gain.rgb + _Lift.rgb * (1.0 - color);
    color = pow(max(color, 0.0), _InvGamma.rgb);
    color *= _Brightness;
    color = (color - 0.5) * _HueSatCon.z + 0.5;

    float saturation = _HueSatCon.y;
    bool curves = _Curves_TexelSize.z > 64.0;
    vec3 hsv = RgbToHsv(max(color, 0.0));
    float hueShift = _HueSatCon.x;
    if (curves) {
      vec4 byHue = Curve(0, hsv.x, true);
      hueShift += byHue.r - 0.5;
      saturation *= byHue.g * 2.0 * Curve(0, hsv.y, false).b * 2.0 * Curve(0, Saturate(Luminance(color)), false).a * 2.0;
    }
    if (hueShift != 0.0) {
      hsv.x = fract(hsv.x + hueShift + 1.0);
      color = HsvToRgb(hsv);
    }
    float grey = Luminance(color);
    color = grey + (color - grey) * saturation;

    if (curves) {
      color = Saturate(color);
      color = vec3(Curve(1, color.r, false).a, Curve(1, color.g, false).a, Curve(1, color.b, false).a);
      color = Saturate(color);
      color = vec3(Curve(1, color.r, false).r, Curve(1, color.g, false).g, Curve(1, color.b, false).b);
    }
    return Saturate(color);
  }
end

vertex
  void main() { FullscreenVertex(); }
end

pass "LutGenLDRFromScratch"
fragment
  void main() { fragColor = vec4(Grade(StripColor(uv)), 1.0); }
end

pass "LutGenLDR"
fragment
  void main() {
    vec3 plain = StripColor(uv);
    vec3 user = LookUp(_MainTex, plain, _UserLut2D_Params.xyz);
    fragColor = vec4(Grade(mix(plain, user, _UserLut2D_Params.w)), 1.0);
  }
end

pass "LutGenHDR2D"
fragment
  void main() { fragColor = vec4(Grade(StripColor(uv)), 1.0); }
end
