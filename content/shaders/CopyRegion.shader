// Copies a part of a picture: _Region is its size in xy and its corner in zw, from 0 to 1.
shader "Hidden/CopyRegion"
property _MainTex texture clear
property _Region vector 1 1 0 0

fragment
  uniform sampler2D _MainTex;
  uniform vec4 _Region;

  void main() { fragColor = texture(_MainTex, TileUv(uv, _Region)); }
end
