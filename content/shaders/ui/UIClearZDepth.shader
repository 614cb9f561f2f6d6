// The graphic of a group's "UIClearZDepth" node: it draws no colour and puts the depth of its rectangle back to the
// far plane, so that the UI above the models of that group is not hidden by them.
shader "UI/ClearZDepth"
property _MainTex texture white
property _Color color 1 1 1 1
tag RenderType Transparent
queue Transparent

blend off
colormask 0
zwrite On
ztest Always
cull Off

common
  #include "UI.glsl"
end
vertex
  void main() { UIVertex(); }
end
fragment
  void main() {
    fragColor = UIClip(vec4(0.0));
    gl_FragDepth = 1.0;
  }
end
