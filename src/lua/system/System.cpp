/*
 * Gives scripts the memory figure of `System.GC`, the `Uri` type and the lists of strings and
 * sprites, all registered through `RegisterSystem`.
 */
#include "engine/application/Application.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/List.h"
#include "lua/Register.h"
#include "lua/system/Uri.h"

namespace Qelua {
namespace {

using namespace Vell;

/// `System.GC`. Its `Collect` belongs to a state, which adds it.
struct GarbageCollector {};

void DescribeCollector(TypeBuilder<GarbageCollector>& type) {
  // The flag is ignored: no collection runs first, whatever is passed.
  type.ScriptName("System.GC").Static("GetTotalMemory", [](std::optional<bool> /*collectFirst*/) {
    return Application::AllocatedMemory();
  });
}

template <class Item>
void RegisterList(std::string_view scriptName) {
  // Names the vector type only when `Register` answers true; the list's description is asked for
  // either way.
  if (Type::Of(typeid(std::vector<Item>)).Register()) TypeBuilder<std::vector<Item>>().ScriptName(scriptName);
  List<Item>::Described();
}

}  // namespace

void RegisterSystem() {
  RegisterType<Uri>();
  RegisterType(DescribeCollector);
  RegisterList<std::string>("System.Collections.List_string");
  RegisterList<Ref<Sprite>>("System.Collections.List_Sprite");
}

}  // namespace Qelua
