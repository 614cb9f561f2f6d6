// What a blit without a material draws with.
shader "Hidden/Copy"
property _MainTex texture clear

fragment
  uniform sampler2D _MainTex;

  void main() { fragColor = texture(_MainTex, uv); }
end
