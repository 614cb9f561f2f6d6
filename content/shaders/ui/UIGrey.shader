// Grey for UI graphics, as UIGrey hands out: the graphic's colour turned to its luminance. Stencil masks hold as
// ever; rectangular masks only with ENABLE_UI_CLIP, which UIClipModifier switches on.
shader "UI/Grey"
property _MainTex texture white
property _Color color 1 1 1 1
property _Stencil float 0
property _StencilComp float 8
property _StencilOp float 0
property _ColorMask float 15
property _UIZTest float 4
tag RenderType Transparent
queue Transparent
keywords ENABLE_UI_CLIP

blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
cull Off
zwrite Off
ztest [_UIZTest]
stencil ref [_Stencil] compare [_StencilComp] pass [_StencilOp]
colormask [_ColorMask]

common
  #include "UI.glsl"
end
vertex
  void main() { UIVertex(); }
end
fragment
  void main() {
    vec4 color = UISample(uv) * vertexColor;
    color.rgb = vec3(Luminance(color.rgb));
  #ifdef ENABLE_UI_CLIP
    fragColor = UIClip(color);
  #else
    if (color.a < _UIAlphaCutoff) discard;
    fragColor = color;
  #endif
  }
end
