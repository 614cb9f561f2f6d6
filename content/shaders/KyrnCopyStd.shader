// Copies a picture as it is: the post-processing stack's first step.
shader "Hidden/Kyrn/CopyStd"
cull Off
zwrite Off
ztest Always

fragment
  uniform sampler2D _MainTex;

  void main() { fragColor = texture(_MainTex, uv); }
end
