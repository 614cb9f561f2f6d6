// Light added to the picture, weighted by its alpha and seen from both sides: sparks, glows, trails.
shader "Vell/Additive"
property _MainTex texture white
property _Color color 1 1 1 1
property _SoftDistance float 0.5
property _CullMode float 0
property _ZTest float 4
tag RenderType Transparent
queue Transparent
keywords ENABLE_SOFT_EDGE ENABLE_VERTICAL_FOG

blend SrcAlpha One Zero One
zwrite Off
ztest [_ZTest]
cull [_CullMode]

common
  #include "Unlit.glsl"
end

vertex
  void main() { UnlitVertex(); }
end

fragment
  void main() {
    vec4 color = UnlitColor();
    fragColor = vec4(color.rgb, color.a * SoftEdge() * FogTransmission(unlitPosition));
  }
end
