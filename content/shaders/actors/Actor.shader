// The skinned actor surface. ActorRender and its render effects drive it through its keywords: the post-effect slot
// (_PostEffectType 1 grey, 2 tint by _PostEffectParam, 3 dissolve by _PostEffectTex up to _PostEffectParam.x), a rim
// flash, two dye colours, alpha blending for fades, sharper textures and probe blending.
shader "Halcyra/Actor"
property _MainTex texture white
property _Color color 1 1 1 1
property _MainColor color 1 1 1 1
property _EmissionColor color 0 0 0 0
property _VirtualLightDir vector 0 0 0 0
property _SrcBlend float 1
property _DstBlend float 0
property _ZWrite float 1
property _CullMode float 2
property _PostEffectType float 0
property _PostEffectParam vector 0 0 0 0
property _PostEffectTex texture white
property _RimColor color 1 1 1 1
property _RimIntensity float 1
property _RimFresnel float 3
property _DyeMaskColor color 1 1 1 0
property _SecondaryDyeMaskColor color 1 1 1 0
tag RenderType Opaque
keywords ENABLE_POST_EFFECT ENABLE_RIM ENABLE_DYE ENABLE_ALPHA_BLEND ENABLE_MAIN_TEX_USE_CHANNEL_RGB ENABLE_HD_TEX
keywords _PROBE_BLEND ENABLE_VERTICAL_FOG EXTRA_PIXEL_LIGHTS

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
  uniform vec4 _VirtualLightDir;
  uniform float _PostEffectType;
  uniform vec4 _PostEffectParam;
  uniform sampler2D _PostEffectTex;
  uniform vec4 _PostEffectTex_ST;
  uniform vec4 _DyeMaskColor;
  uniform vec4 _SecondaryDyeMaskColor;

  void main() {
  #ifdef ENABLE_HD_TEX
    vec4 texel = texture(_MainTex, litUvs.xy, _MainTex_MipBias - 1.0);
  #else
    vec4 texel = texture(_MainTex, litUvs.xy, _MainTex_MipBias);
  #endif
  #ifdef ENABLE_MAIN_TEX_USE_CHANNEL_RGB
    texel.a = 1.0;
  #endif
    vec4 albedo = texel * litColor * _MainColor;
  #ifdef ENABLE_DYE
    // Each dye colour replaces the surface's hue by its alpha, keeping the texture's brightness.
    float brightness = Luminance(albedo.rgb);
    albedo.rgb = mix(albedo.rgb, brightness * _DyeMaskColor.rgb, _DyeMaskColor.a);
    albedo.rgb = mix(albedo.rgb, brightness * _SecondaryDyeMaskColor.rgb, _SecondaryDyeMaskColor.a);
  #endif
    vec3 color = LitShade(albedo.rgb);
    vec3 normal = LitNormal();
    // The virtual light lifts the side that faces it, so that actors read well in any scene light.
    if (dot(_VirtualLightDir.xyz, _VirtualLightDir.xyz) > 0.0) {
      color += albedo.rgb * 0.25 * max(dot(normal, normalize(_VirtualLightDir.xyz)), 0.0);
    }
  #ifdef _PROBE_BLEND
    color += albedo.rgb * _AmbientSky.rgb * 0.5;
  #endif
    float alpha = 1.0;
  #ifdef ENABLE_ALPHA_BLEND
    alpha = albedo.a;
  #endif
  #ifdef ENABLE_POST_EFFECT
    if (_PostEffectType < 1.5) {
      color = vec3(Luminance(color));
    } else if (_PostEffectType < 2.5) {
      color *= _PostEffectParam.rgb;
      alpha *= _PostEffectParam.a;
    } else {
      float noise = texture(_PostEffectTex, TileUv(litUvs.xy, _PostEffectTex_ST)).r;
      if (noise < _PostEffectParam.x) discard;
      // A glowing rim where the surface is about to dissolve.
      color += vec3(1.0, 0.5, 0.1) * (1.0 - smoothstep(0.0, 0.08, noise - _PostEffectParam.x)) * step(0.001, _PostEffectParam.x);
    }
  #endif
    fragColor = vec4(ApplyFog(color, litPosition), alpha);
  }
end
