// The material effects of UI graphics: blur, an overlay texture, an inner bevel and grey scale, in any combination.
// The graphic's own look comes first, then the overlay, the bevel and the grey, in that order.
// Colour modes: 0 blends by the added colour's alpha, 1 adds, 2 screens.
shader "UI/Effect"
property _MainTex texture white
property _Color color 1 1 1 1
property _Stencil float 0
property _StencilComp float 8
property _StencilOp float 0
property _ColorMask float 15
property _UIZTest float 4
property _BlurDistance float 0
property _OverlayTex texture white
property _OverlayColorMode float 0
property _OverlaySpeed float 0
property _HighlightColor color 1 1 1 1
property _HighlightColorMode float 0
property _ShadowColor color 0 0 0 1
property _ShadowColorMode float 0
property _HighlightOffset vector 0 0 0 0
property _GrayLerp float 0
tag RenderType Transparent
queue Transparent
keywords UIEFFECT_BLUR UIEFFECT_OVERLAY UIEFFECT_OVERLAY_ANIMATION UIEFFECT_INNER_BEVEL UIEFFECT_GRAYSCALE UIEFFECT_GRAYSCALE_LERP

blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
cull Off
zwrite Off
ztest [_UIZTest]
stencil ref [_Stencil] compare [_StencilComp] pass [_StencilOp]
colormask [_ColorMask]

common
  #include "UI.glsl"
  #include "Camera.glsl"
  uniform vec4 _MainTex_TexelSize;
  uniform float _BlurDistance;
  uniform sampler2D _OverlayTex;
  uniform float _OverlayColorMode;
  uniform float _OverlaySpeed;
  uniform vec4 _HighlightColor;
  uniform float _HighlightColorMode;
  uniform vec4 _ShadowColor;
  uniform float _ShadowColorMode;
  uniform vec4 _HighlightOffset;
  uniform float _GrayLerp;

  // The overlay's coordinates, or the bevel's reach; and the texture's right and up directions for the bevel.
  varying vec4 extra;
  varying vec4 directions;
  // The rectangle of the texture that the blur keeps to: left, bottom, right, top.
  varying vec4 blurBounds;
end
vertex
  void main() {
    UIVertex();
    extra = aUv1;
    directions = aTangent;
    blurBounds = aUv2;
  }
end
fragment
  vec3 Combine(vec3 base, vec3 added, float amount, float mode) {
    if (mode > 1.5) return base + (1.0 - base) * added * amount;
    if (mode > 0.5) return base + added * amount;
    return mix(base, added, amount);
  }

  vec4 Look(vec2 coordinates) {
  #ifdef UIEFFECT_BLUR
    // Seven by seven taps across the distance either way, weighted towards the middle. What lies outside the graphic's
    // rectangle of the texture, a sprite's neighbours in its atlas, counts as clear, so the picture fades at its edges;
    // a tap inside stays half a texel from the edge, where filtering would mix the neighbour in. Colours are weighed by
    // their alpha, so that clear texels do not darken the picture.
    vec2 texel = _MainTex_TexelSize.xy;
    bool bounded = blurBounds.z > blurBounds.x && blurBounds.w > blurBounds.y;
    vec2 low = bounded ? blurBounds.xy : vec2(-1e6);
    vec2 high = bounded ? blurBounds.zw : vec2(1e6);
    vec2 lowTap = min(low + 0.5 * texel, (low + high) * 0.5);
    vec2 highTap = max(high - 0.5 * texel, (low + high) * 0.5);
    vec2 step = texel * _BlurDistance / 3.0;
    vec3 colour = vec3(0.0);
    float alpha = 0.0;
    float weights = 0.0;
    for (int x = -3; x <= 3; ++x) {
      for (int y = -3; y <= 3; ++y) {
        float weight = (4.0 - abs(float(x))) * (4.0 - abs(float(y)));
        vec2 place = coordinates + vec2(float(x), float(y)) * step;
        weights += weight;
        if (any(lessThan(place, low)) || any(greaterThan(place, high))) continue;
        vec4 tap = UISample(clamp(place, lowTap, highTap));
        colour += tap.rgb * tap.a * weight;
        alpha += tap.a * weight;
      }
    }
    return vec4(alpha > 0.0 ? colour / alpha : vec3(0.0), alpha / weights);
  #else
    return UISample(coordinates);
  #endif
  }

  void main() {
    vec4 color = Look(uv) * vertexColor;
  #if defined(UIEFFECT_OVERLAY) || defined(UIEFFECT_OVERLAY_ANIMATION)
    // Vertices without overlay coordinates keep their plain colour.
    if (dot(extra.xy, extra.xy) > 0.0) {
      vec2 place = extra.xy;
    #ifdef UIEFFECT_OVERLAY_ANIMATION
      place.x = fract(place.x - _Time.z * _OverlaySpeed);
    #endif
      vec4 overlay = texture(_OverlayTex, place);
      color.rgb = Combine(color.rgb, overlay.rgb, overlay.a, _OverlayColorMode);
    }
  #endif
  #ifdef UIEFFECT_INNER_BEVEL
    // A pixel whose neighbour towards the upper left is clear lies on a lit edge; towards the lower right, a dark one.
    vec2 reach = _HighlightOffset.xy * extra.xy;
    vec2 towardsLight = -directions.xy * reach.x + directions.zw * reach.y;
    float lit = color.a * (1.0 - UISample(uv + towardsLight).a);
    float dark = color.a * (1.0 - UISample(uv - towardsLight).a);
    color.rgb = Combine(color.rgb, _HighlightColor.rgb, lit * _HighlightColor.a, _HighlightColorMode);
    color.rgb = Combine(color.rgb, _ShadowColor.rgb, dark * _ShadowColor.a, _ShadowColorMode);
  #endif
  #if defined(UIEFFECT_GRAYSCALE)
    color.rgb = vec3(Luminance(color.rgb));
  #elif defined(UIEFFECT_GRAYSCALE_LERP)
    color.rgb = mix(vec3(Luminance(color.rgb)), color.rgb, _GrayLerp);
  #endif
    fragColor = UIClip(color);
  }
end
