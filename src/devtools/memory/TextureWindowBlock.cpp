/*
 * Answers the UI's raycast question from the inspector's drawn state alone, whatever the point or
 * camera, and registers that answer for scripts through a lambda that forwards to the same method.
 */
#include "devtools/memory/TextureWindowBlock.h"

#include "devtools/memory/TextureWindow.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace Halcyra {

using namespace Vell;

bool TextureWindowBlock::IsRaycastLocationValid(Vector2 /*screenPoint*/, const Camera* /*camera*/) const {
  return TextureWindow::IsDrawn();
}

void TextureWindowBlock::Describe(TypeBuilder<TextureWindowBlock>& type) {
  type.Method("IsRaycastLocationValid", [](const TextureWindowBlock& block, Vector2 point, Camera* camera) {
    return block.IsRaycastLocationValid(point, camera);
  });
}

}  // namespace Halcyra
