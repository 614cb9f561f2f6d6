/*
 * Ties an open flag to the life of the base dropdown's list. Creating the list sets the flag and
 * destroying it clears it, both through `SetListShowStatus`, which scripts can also reach as a
 * property. A change of the flag raises the event and switches the two sets of objects.
 */
#include "ui/game/interaction/DropdownEx.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;
using namespace Vell::UI;

void DropdownEx::SetListShowStatus(bool value) {
  // An equal value ends here, so closing a list already marked as closed raises no event.
  if (value == listShowStatus) return;
  onShowStatusChange.Invoke(value);
  ShowGameObject(value);
  listShowStatus = value;
}

void DropdownEx::ShowGameObject(bool open) const {
  // Empty references are skipped. An object in both sets follows the second loop: inactive when
  // open.
  for (const Ref<GameObject>& object : activeGameObject) {
    if (object) object->SetActive(open);
  }
  for (const Ref<GameObject>& object : inactiveGameObject) {
    if (object) object->SetActive(!open);
  }
}

Ref<GameObject> DropdownEx::CreateDropdownList(GameObject& original) {
  Ref<GameObject> list = Dropdown::CreateDropdownList(original);
  SetListShowStatus(true);
  return list;
}

void DropdownEx::DestroyDropdownList(GameObject& shown) {
  // Listeners hear of the closing before the base destroys the list.
  SetListShowStatus(false);
  Dropdown::DestroyDropdownList(shown);
}

void DropdownEx::Describe(TypeBuilder<DropdownEx>& type) {
  type.Field("activeGameObject", &DropdownEx::activeGameObject)
      .Field("inactiveGameObject", &DropdownEx::inactiveGameObject)
      .Field("listShowStatus", &DropdownEx::listShowStatus)
      .Property("activeGameObject", &DropdownEx::activeGameObject)
      .Property("inactiveGameObject", &DropdownEx::inactiveGameObject)
      .Property("ListShowStatus", &DropdownEx::ListShowStatus, &DropdownEx::SetListShowStatus)
      .Property("OnShowStatusChange", &DropdownEx::OnShowStatusChange)
      .Method("AddListChangeListener", &DropdownEx::AddListChangeListener)
      .Method("RemoveListChangeListener", &DropdownEx::RemoveListChangeListener)
      .Method("ShowGameObject", &DropdownEx::ShowGameObject);
}

}  // namespace Halcyra
