// A solid lit surface for rocks, trunks and other repeated scenery. SceneOpt instances it.
shader "UjoStandard"
property _MainTex texture white
property _Color color 1 1 1 1
property _Cutoff float 0.5
property _TintColor color 1 1 1 1
property _MainColor color 1 1 1 1
tag RenderType Opaque
keywords ENABLE_ALPHA_TEST ENABLE_MAIN_COLOR ENABLE_TINT_COLOR
keywords ENABLE_VERTICAL_FOG EXTRA_PIXEL_LIGHTS LIGHTMAP_ON _LightmapST_ON

common
  #include "Lit.glsl"
end

vertex
  void main() { LitVertex(ObjectToWorld(aPosition)); }
end

fragment
  void main() { fragColor = vec4(LitFragment().rgb, 1.0); }
end
