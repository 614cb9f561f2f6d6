// A ring that runs out from the middle of the screen and bends what lies under it. "_WaveStrength" is how far it has
// run (its radius, as a share of the height), "_TotalFactor" how many ripples it holds, "_WaveWith" its width.
shader "Hidden/Kyrn/Wave"
cull Off
zwrite Off
ztest Always

common
  #include "PostProcessing.glsl"
  uniform float _WaveStrength;
  uniform float _TotalFactor;
  uniform float _WaveWith;
end

vertex
  void main() { FullscreenVertex(); }
end

fragment
  void main() {
    float aspect = _MainTex_TexelSize.z / max(_MainTex_TexelSize.w, 1.0);
    vec2 away = (uv - 0.5) * vec2(aspect, 1.0);
    float distance = length(away);
    float fromRing = distance - _WaveStrength;
    float width = max(_WaveWith, 0.0001);
    float band = 1.0 - smoothstep(0.0, width, abs(fromRing));
    // The ring fades as it spreads.
    float push = sin(fromRing / width * 3.14159265 * max(_TotalFactor, 1.0) * 0.25) * band * (1.0 - _WaveStrength);
    vec2 direction = distance > 0.0001 ? away / distance : vec2(0.0);
    vec2 at = uv + direction / vec2(aspect, 1.0) * push * 0.04;
    fragColor = texture(_MainTex, at);
  }
end
