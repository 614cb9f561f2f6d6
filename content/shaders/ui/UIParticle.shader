// Particles and meshes that a UIEffect shows inside the UI: unlit, blended by alpha, faded by the canvas groups
// above the effect (_AlphaMultiplier), clipped to its mask (ENABLE_CLIP_RECT, _ClipRect in the target's pixels from
// the lower left), and seen through everything when _ZTest is 8.
shader "UI/Particle"
property _MainTex texture white
property _Color color 1 1 1 1
property _AlphaMultiplier float 1
property _ZTest float 4
property _SrcBlend float 5
property _DstBlend float 10
property _ClipRect vector 0 0 0 0
tag RenderType Transparent
queue Transparent
keywords ENABLE_CLIP_RECT

blend [_SrcBlend] [_DstBlend] One OneMinusSrcAlpha
zwrite Off
ztest [_ZTest]
cull Off

common
  #include "Unlit.glsl"
  #include "UIScreenClip.glsl"
end

vertex
  void main() { UnlitVertex(); }
end

fragment
  uniform float _AlphaMultiplier;

  void main() {
    ClipToScreenRect();
    vec4 color = UnlitColor();
    fragColor = vec4(color.rgb, color.a * _AlphaMultiplier);
  }
end
