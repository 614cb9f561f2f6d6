// Two-sided, cut-out blades that sway the more the higher they reach in their mesh. SceneOpt instances it.
// Blades also bow away from the first "_PositionArray" points of "_ObstaclePositions", which KyrnGrass publishes.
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
  #define LIT_SIDES_ALIKE
  #include "Lit.glsl"
end

vertex
  uniform float _WindStrength;
  uniform float _WindSpeed;
  uniform vec4 _ObstaclePositions[10];
  uniform float _PositionArray;

  // Pushes a blade's tip away from each obstacle within a metre of it, and lower.
  vec3 Bow(vec3 position, float height) {
    int count = clamp(int(_PositionArray), 0, 10);
    for (int i = 0; i < count; ++i) {
      vec2 away = position.xz - _ObstaclePositions[i].xz;
      float reach = 1.0 - smoothstep(0.2, 1.0, length(away));
      if (reach <= 0.0) continue;
      vec2 direction = length(away) > 1e-4 ? normalize(away) : vec2(1.0, 0.0);
      position.xz += direction * reach * height * 0.6;
      position.y -= reach * height * 0.4;
    }
    return position;
  }

  void main() {
    vec3 position = ObjectToWorld(aPosition);
    float height = max(aPosition.y, 0.0);
    float gust = sin(_Time.y * _WindSpeed + dot(position.xz, vec2(0.6, 0.4)));
    position.xz += vec2(0.8, 0.6) * gust * _WindStrength * height;
    position = Bow(position, height);
    LitVertex(position);
    // Lit like the ground that it grows from, so that no blade shows a dark side.
    litNormal = vec3(0.0, 1.0, 0.0);
    litVertexLight = VertexLight(position, litNormal);
  }
end

fragment
  void main() { fragColor = vec4(LitFragment().rgb, 1.0); }
end
