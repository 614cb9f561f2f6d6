// The camera that is rendering, and the clock. These hold in image effects and command buffers too.

// Seconds: since the scene was loaded, game time, unscaled time, and this frame's length.
uniform vec4 _Time;

uniform vec4 _CameraPosition;
uniform vec4 _CameraForward;
// The near and the far distance, then 1 for an orthographic camera.
uniform vec4 _CameraClip;
// The viewport's width and height in pixels, then their reciprocals.
uniform vec4 _CameraSize;
uniform mat4 _CameraToWorld;
uniform mat4 _CameraInverseProjection;

// The depth of the opaque objects, 0 (near) to 1 (far), while the camera makes a depth texture.
uniform sampler2D _CameraDepthTexture;
uniform float _HasCameraDepthTexture;

vec3 DirectionToCamera(vec3 worldPosition) {
  return normalize(mix(_CameraPosition.xyz - worldPosition, -_CameraForward.xyz, _CameraClip.z));
}

// How far in front of the camera a point lies.
float EyeDepthOf(vec3 worldPosition) { return dot(worldPosition - _CameraPosition.xyz, _CameraForward.xyz); }

float RawSceneDepth(vec2 viewportUv) { return textureLod(_CameraDepthTexture, viewportUv, 0.0).r; }

// The point of the view that a pixel shows at a raw depth.
vec3 ViewPositionAt(vec2 viewportUv, float rawDepth) {
  vec4 position = _CameraInverseProjection * vec4(vec3(viewportUv, rawDepth) * 2.0 - 1.0, 1.0);
  return position.xyz / position.w;
}

vec3 WorldPositionAt(vec2 viewportUv, float rawDepth) {
  return (_CameraToWorld * vec4(ViewPositionAt(viewportUv, rawDepth), 1.0)).xyz;
}

// How far in front of the camera the opaque scene lies at a pixel.
float SceneEyeDepth(vec2 viewportUv) { return -ViewPositionAt(viewportUv, RawSceneDepth(viewportUv)).z; }
