// 3D models that a UI3DModel shows inside the UI: lit as in the scene, clipped to the model's mask
// (ENABLE_CLIP_RECT, _ClipRect in the target's pixels from the lower left), and greyed with ENABLE_POST_EFFECT and
// _PostEffectType 1. It writes depth, which the group's "UIClearZDepth" node clears above the models.
shader "UI/Model"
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
property _CullMode float 2
property _ClipRect vector 0 0 0 0
property _PostEffectType float 0
tag RenderType Opaque
queue Transparent
keywords ENABLE_CLIP_RECT ENABLE_POST_EFFECT ENABLE_ALPHA_TEST ENABLE_RIM ENABLE_SPECULAR

cull [_CullMode]

common
  #include "Lit.glsl"
  #include "UIScreenClip.glsl"
end

vertex
  void main() { LitVertex(ObjectToWorld(aPosition)); }
end

fragment
  uniform float _PostEffectType;

  void main() {
    ClipToScreenRect();
    fragColor = LitFragment();
    fragColor.a = 1.0;
  #ifdef ENABLE_POST_EFFECT
    if (abs(_PostEffectType - 1.0) < 0.5) fragColor.rgb = vec3(Luminance(fragColor.rgb));
  #endif
  }
end
