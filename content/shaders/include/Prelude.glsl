// What every shader starts with.

precision highp float;
precision highp int;
precision highp sampler2D;
precision highp samplerCube;

uniform mat4 _ObjectToWorld;
uniform mat4 _WorldToObject;
uniform mat4 _View;
uniform mat4 _Projection;
uniform mat4 _ViewProjection;

// The target's width and height in pixels, then their reciprocals.
uniform vec4 _TargetSize;

float Saturate(float x) { return clamp(x, 0.0, 1.0); }
vec2 Saturate(vec2 x) { return clamp(x, 0.0, 1.0); }
vec3 Saturate(vec3 x) { return clamp(x, 0.0, 1.0); }
vec4 Saturate(vec4 x) { return clamp(x, 0.0, 1.0); }

float Luminance(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

// Applies a texture's "_ST" vector.
vec2 TileUv(vec2 coordinates, vec4 scaleAndOffset) { return coordinates * scaleAndOffset.xy + scaleAndOffset.zw; }

#ifdef VERTEX

#define varying out

// A channel that the mesh lacks reads as zero, except that colours are white and normals point up.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aUv0;
layout(location = 5) in vec4 aUv1;
layout(location = 6) in vec4 aUv2;
layout(location = 7) in vec4 aUv3;

#if defined(SKINNED) || defined(INSTANCED)
layout(std140) uniform DrawMatrices { mat4 _Matrices[256]; };
#endif

#if defined(SKINNED)
layout(location = 8) in ivec4 aBones;
layout(location = 9) in vec4 aWeights;
#endif

#ifdef INSTANCED
uniform int _FirstInstance;
int InstanceIndex() { return _FirstInstance + gl_InstanceID; }
#else
int InstanceIndex() { return 0; }
#endif

// From the mesh to the world, for this vertex of this instance.
mat4 ObjectMatrix() {
#if defined(SKINNED)
  ivec4 bones = clamp(aBones, 0, 255);
  return _ObjectToWorld * (_Matrices[bones.x] * aWeights.x + _Matrices[bones.y] * aWeights.y +
                           _Matrices[bones.z] * aWeights.z + _Matrices[bones.w] * aWeights.w);
#elif defined(INSTANCED)
  return _Matrices[gl_InstanceID];
#else
  return _ObjectToWorld;
#endif
}

vec3 ObjectToWorld(vec3 position) { return (ObjectMatrix() * vec4(position, 1.0)).xyz; }
vec4 WorldToClip(vec3 position) { return _ViewProjection * vec4(position, 1.0); }
vec4 ObjectToClip(vec3 position) { return WorldToClip(ObjectToWorld(position)); }

// The cofactors keep a normal upright on its surface under any scale.
vec3 ObjectToWorldNormal(vec3 normal) {
  mat3 m = mat3(ObjectMatrix());
  mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  return normalize(cofactors * normal) * sign(dot(m[0], cofactors[0]));
}

#else

#define varying in

layout(location = 0) out vec4 fragColor;

// Where this pixel lies on the target, from 0 to 1.
vec2 TargetUv() { return gl_FragCoord.xy * _TargetSize.zw; }

#endif
