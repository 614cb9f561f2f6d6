/*
 * Places one scene rectangle behind the developer window and switches it on and off. Init looks
 * the rectangle up and decides whether it may be used at all, so it has to run before ShowRect has
 * any effect.
 */
#include "devtools/shell/RuntimeGUIBlock.h"

#include "devtools/shell/RuntimeGUIMgr.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace Halcyra {

using namespace Vell;

void RuntimeGUIBlock::Init() {
  gameObject = GameObject::Find("GameRoot/UILayer/RuntimeGUIBlock");
  Block = nullptr;
  if (!gameObject) return;
  // Read once here: ShowRect goes by this stored answer until Init runs again.
  isCanActiveBlock = RuntimeGUIMgr::Instance().IsGUIOpening();
  gameObject->SetActive(isCanActiveBlock);
  activeState = isCanActiveBlock;
  Transform* child = gameObject->GetTransform().Find("Block");
  Block = child ? child->GetGameObject().GetComponent<UI::RectTransform>() : nullptr;
}

void RuntimeGUIBlock::ShowRect(const Rect& rect, float scale) {
  if (!isCanActiveBlock || !Block) return;
  SetBlockActive(true);
  // The size stays unscaled because the local scale below multiplies it, while the position must
  // be scaled by hand. At scale 2, a 700-wide rectangle at (10, 20) covers 1400 and sits at (20,
  // -40).
  Block->SetSizeDelta({rect.width, rect.height});
  Block->SetAnchoredPosition({rect.x * scale, -(rect.y * scale)});
  Block->SetLocalScale({scale, scale, scale});
}

void RuntimeGUIBlock::HideRect() {
  if (Block) SetBlockActive(false);
}

void RuntimeGUIBlock::SetBlockActive(bool isActive) {
  if (isActive == activeState || !Block) return;
  Block->GetGameObject().SetActive(isActive);
  activeState = isActive;
}

void RuntimeGUIBlock::Describe(TypeBuilder<RuntimeGUIBlock>& type) {
  type.Method("Init", &RuntimeGUIBlock::Init)
      .Method("ShowRect", &RuntimeGUIBlock::ShowRect)
      .Method("HideRect", &RuntimeGUIBlock::HideRect)
      .Method("SetBlockActive", &RuntimeGUIBlock::SetBlockActive);
}

}  // namespace Halcyra
