// The tutorial spotlight on a full-screen image: the image's colour everywhere but inside the hole.
shader "UI/GuideMask"
property _MainTex texture white
property _Color color 0 0 0 0.7
property _Radius float 2
property _Center_X float 0.5
property _Center_Y float 0.5
property _Center_XR float 0.5
property _Center_YR float 0.5
tag RenderType Transparent
queue Transparent

blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
cull Off
zwrite Off
ztest Always

common
  #include "UI.glsl"
  #include "GuideMask.glsl"
end
vertex
  void main() { UIVertex(); }
end
fragment
  void main() {
    vec4 color = UISample(uv) * vertexColor;
    color.a *= 1.0 - GuideMaskHole(uv);
    fragColor = UIClip(color);
  }
end
