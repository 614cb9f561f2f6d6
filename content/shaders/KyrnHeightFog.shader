// A height fog over a camera's picture. Where the opaque scene lies below "_FogEnd" the fog is at its thickest,
// above "_FogStart" there is none, and it thickens with the distance through it by "_FogDensity". Noise, sized by
// "_3DTexScale" and drifting by "_3DTexFlowDir" per second, thins it by up to "_NoiseIntensity" and churns at
// "_NoiseRate". Without the camera's depth it draws the picture unchanged.
shader "Hidden/Kyrn/HeightFog"
property _FogDensity float 0.1
property _FogColor color 0.7 0.75 0.8 1
property _FogStart float 5
property _FogEnd float 0
property _3DTexScale float 0.2
property _3DTexFlowDir vector 0.3 0 0.2 0
property _NoiseIntensity float 0.5
property _NoiseRate float 0.3
cull Off
zwrite Off
ztest Always

fragment
  #include "Camera.glsl"
  uniform sampler2D _MainTex;
  uniform float _FogDensity;
  uniform vec4 _FogColor;
  uniform float _FogStart;
  uniform float _FogEnd;
  uniform float _3DTexScale;
  uniform vec4 _3DTexFlowDir;
  uniform float _NoiseIntensity;
  uniform float _NoiseRate;

  float Hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
  }

  // Smooth value noise from 0 to 1.
  float Noise(vec3 p) {
    vec3 cell = floor(p);
    vec3 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float lower = mix(mix(Hash(cell), Hash(cell + vec3(1, 0, 0)), f.x),
                      mix(Hash(cell + vec3(0, 1, 0)), Hash(cell + vec3(1, 1, 0)), f.x), f.y);
    float upper = mix(mix(Hash(cell + vec3(0, 0, 1)), Hash(cell + vec3(1, 0, 1)), f.x),
                      mix(Hash(cell + vec3(0, 1, 1)), Hash(cell + vec3(1, 1, 1)), f.x), f.y);
    return mix(lower, upper, f.z);
  }

  void main() {
    vec4 color = texture(_MainTex, uv);
    if (_HasCameraDepthTexture < 0.5) {
      fragColor = color;
      return;
    }
    vec3 world = WorldPositionAt(uv, RawSceneDepth(uv));
    float distance = length(world - _CameraPosition.xyz);
    float span = _FogStart - _FogEnd;
    float depthInFog = abs(span) > 1e-4 ? Saturate((_FogStart - world.y) / span) : step(world.y, _FogEnd);
    vec3 drift = world * _3DTexScale + _3DTexFlowDir.xyz * _Time.y;
    float churn = Noise(drift + vec3(0.0, _Time.y * _NoiseRate, 0.0));
    float thinning = 1.0 - Saturate(_NoiseIntensity) * churn;
    float amount = Saturate(depthInFog * (1.0 - exp(-max(_FogDensity, 0.0) * distance)) * thinning);
    fragColor = vec4(mix(color.rgb, _FogColor.rgb, amount * _FogColor.a), color.a);
  }
end
