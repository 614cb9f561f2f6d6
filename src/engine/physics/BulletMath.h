/*
 * Converts vectors and poses between the engine's types and Bullet's.
 */
#pragma once

// For this folder's sources only.
#include <LinearMath/btTransform.h>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"

namespace Vell {

inline btVector3 ToBullet(Vector3 vector) { return {vector.x, vector.y, vector.z}; }
inline Vector3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

// The pose carries no scale; a shape must already have it in its own size.
inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
  return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

}  // namespace Vell
