// Two-sided, cut-out blades that sway the more the higher they reach in their mesh. SceneOpt instances it.
shader "Kyrn/KyrnStandardGrass"
property _MainTex texture white
property _Color color 1 1 1 1
property _Cutoff float 0.5
property _WindStrength float 0.12
property _WindSpeed float 1.6
tag RenderType TransparentCutout
tag IgnoreProjector True
queue AlphaTest
keywords ENABLE_VERTICAL_FOG EXTRA_PIXEL_LIGHTS LIGHTMAP_ON _LightmapST_ON

cull Off

common
  #define ENABLE_ALPHA_TEST
  #include "Lit.glsl"
end

vertex
  uniform float _WindStrength;
  uniform float _WindSpeed;

  void main() {
    vec3 position = ObjectToWorld(aPosition);
    float gust = sin(_Time.y * _WindSpeed + dot(position.xz, vec2(0.6, 0.4)));
    position.xz += vec2(0.8, 0.6) * gust * _WindStrength * max(aPosition.y, 0.0);
    LitVertex(position);
    // Lit like the ground that it grows from, so that no blade shows a dark side.
    litNormal = vec3(0.0, 1.0, 0.0);
    litVertexLight = VertexLight(position, litNormal);
  }
end

fragment
  void main() { fragColor = vec4(LitFragment().rgb, 1.0); }
end
