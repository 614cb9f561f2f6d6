// The picture in grey, by its luminance.
shader "Hidden/Kyrn/Grey"
cull Off
zwrite Off
ztest Always

fragment
  uniform sampler2D _MainTex;

  void main() {
    vec4 color = texture(_MainTex, uv);
    fragColor = vec4(vec3(Luminance(color.rgb)), color.a);
  }
end
