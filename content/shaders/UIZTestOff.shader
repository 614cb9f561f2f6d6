// The default UI shader without its depth test.
shader "UI/UIZTestOff"
property _MainTex texture white
property _Color color 1 1 1 1
property _Stencil float 0
property _StencilComp float 8
property _StencilOp float 0
property _ColorMask float 15
tag RenderType Transparent
queue Transparent

blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
cull Off
zwrite Off
ztest Always
stencil ref [_Stencil] compare [_StencilComp] pass [_StencilOp]
colormask [_ColorMask]

common
  #include "UI.glsl"
end
vertex
  void main() { UIVertex(); }
end
fragment
  void main() { fragColor = UIClip(UISample(uv) * vertexColor); }
end
