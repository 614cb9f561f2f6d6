// A sprite drawn as a mesh outside the UI: its texture, blended by its alpha and seen from both sides, without fog.
shader "UI/SpriteMesh"
property _MainTex texture white
property _Color color 1 1 1 1
tag RenderType Transparent
queue Transparent

blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
zwrite Off
cull Off

common
  #include "Unlit.glsl"
end

vertex
  void main() { UnlitVertex(); }
end

fragment
  void main() { fragColor = UnlitColor(); }
end
