// Draws the picture that the custom effects made into the camera's target.
shader "Hidden/Kyrn/FinalPass"
cull Off
zwrite Off
ztest Always

common
  #include "PostProcessing.glsl"
  uniform vec4 _UVTransform;
end

vertex
  void main() { FullscreenVertex(); }
end

fragment
  void main() { fragColor = texture(_MainTex, uv * _UVTransform.xy + _UVTransform.zw); }
end
