/*
 * Sends a single obstacle to the shaders through global values, so no material has to be known
 * here.
 */
#include "environment/effects/KyrnGrass.h"

#include "engine/graphics/Shader.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void KyrnGrass::OnUpdate() {
  static const PropertyId countId = "_PositionArray";
  static const PropertyId positionsId = "_ObstaclePositions";
  const Vector3 position = GetTransform().Position();
  obstaclePositions[0] = {position.x, position.y, position.z, 0};
  // The count goes out under `_PositionArray`. It is 1 because only slot 0 is filled, although the
  // whole array is sent.
  Shader::Globals().SetFloat(countId, 1);
  Shader::Globals().SetVectorArray(positionsId, obstaclePositions);
}

void KyrnGrass::Describe(TypeBuilder<KyrnGrass>& type) {
  // Whether the other object is this very component.
  type.Method("Equals", [](const KyrnGrass& self, const Object* other) { return other == &self; }).Unnamed();
}

}  // namespace Halcyra
