// Halves a picture, averaging sixteen pixels into one so that small highlights do not flicker.
shader "Game/PostEffect/DownSample"

fragment
  uniform sampler2D _MainTex;
  uniform vec4 _MainTex_TexelSize;

  void main() {
    vec4 reach = _MainTex_TexelSize.xyxy * vec4(1.0, 1.0, -1.0, -1.0);
    fragColor = (texture(_MainTex, uv + reach.xy) + texture(_MainTex, uv + reach.zy) +
                 texture(_MainTex, uv + reach.xw) + texture(_MainTex, uv + reach.zw)) / 4.0;
  }
end
