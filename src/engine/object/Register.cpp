/*
 * Registers the object module's classes with the reflection system, along with the names of the
 * scene load modes and hide flags. Each name in the two lists is paired with its value by hand, so
 * a new enumerator needs a line here too.
 */
#include "engine/Register.h"

#include "engine/object/Behaviour.h"
#include "engine/object/DataAsset.h"
#include "engine/object/Layers.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

void RegisterObject() {
  RegisterType<Object>();
  RegisterType<DataAsset>();
  RegisterType<GameObject>();
  RegisterType<Component>();
  RegisterType<Behaviour>();
  RegisterType<Transform>();
  RegisterType<Layers>();
  RegisterType<Scene>();
  RegisterType<SceneManager>();
  RegisterEnum<LoadSceneMode>({{"Single", LoadSceneMode::Single}, {"Additive", LoadSceneMode::Additive}});
  // Registered as flags because values combine: `HideAndDontSave` is 7, the union of 1, 2 and 4.
  RegisterFlags<HideFlags>({{"None", HideFlags::None},
                            {"HideInHierarchy", HideFlags::HideInHierarchy},
                            {"DontSave", HideFlags::DontSave},
                            {"DontUnload", HideFlags::DontUnload},
                            {"HideAndDontSave", HideFlags::HideAndDontSave}});
}

}  // namespace Vell
