// The default surface: a texture times the vertex colour and _Color, in the scene's light and fog.
// To see through it, set _SrcBlend 5, _DstBlend 10, _ZWrite 0 and the material's queue.
shader "Vell/Lit"
property _MainTex texture white
property _Color color 1 1 1 1
property _MainColor color 1 1 1 1
property _TintColor color 1 1 1 1
property _EmissionColor color 0 0 0 0
property _Cutoff float 0.5
property _SpecularColor color 0.4 0.4 0.4 1
property _Shininess float 32
property _Reflectivity float 0.5
property _RimColor color 1 1 1 1
property _RimIntensity float 1
property _RimFresnel float 3
property _SrcBlend float 1
property _DstBlend float 0
property _ZWrite float 1
property _CullMode float 2
tag RenderType Opaque
keywords ENABLE_ALPHA_TEST ENABLE_MAIN_COLOR ENABLE_TINT_COLOR ENABLE_RIM ENABLE_SPECULAR ENABLE_REFLECTION
keywords ENABLE_VERTICAL_FOG EXTRA_PIXEL_LIGHTS LIGHTMAP_ON _LightmapST_ON

blend [_SrcBlend] [_DstBlend] One [_DstBlend]
zwrite [_ZWrite]
cull [_CullMode]

common
  #include "Lit.glsl"
end

vertex
  void main() { LitVertex(ObjectToWorld(aPosition)); }
end

fragment
  uniform float _DstBlend;

  void main() {
    fragColor = LitFragment();
    // A solid surface covers what lies behind it whatever its texture's alpha, also in a texture that the UI shows.
    if (_DstBlend == 0.0) fragColor.a = 1.0;
  }
end
