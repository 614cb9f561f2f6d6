/*
 * Looks up layer indices by name, keeps each answer in one process-wide map and offers the layers
 * to scripts as read-only properties. The named getters all go through `Find`, so the first
 * request for a name asks the engine and later ones read the map.
 */
#include "core/layers/GameLayers.h"

#include <unordered_map>

#include "engine/base/Singleton.h"
#include "engine/object/Layers.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

int GameLayers::Find(std::string_view name) {
  // The keys are views, not copies, so each name must live as long as the map, as a literal does.
  struct Cache : std::unordered_map<std::string_view, int> {};
  const auto [entry, isNew] = Singleton<Cache>::Instance().try_emplace(name);
  // An answer of -1 is kept too, so a missing layer is not looked up again.
  if (isNew) entry->second = Layers::NameToLayer(name);
  return entry->second;
}

void GameLayers::Describe(TypeBuilder<GameLayers>& type) {
  // These are the functions, not their results, so no index is fixed here.
  type.StaticProperty("Default", &Default)
      .StaticProperty("Walkable", &Walkable)
      .StaticProperty("Clickable", &Clickable)
      .StaticProperty("MainRole", &MainRole)
      .StaticProperty("Role", &Role)
      .StaticProperty("AreaAtmosphere", &AreaAtmosphere)
      .StaticProperty("Water", &Water)
      .StaticProperty("WaterSurface", &WaterSurface)
      .StaticProperty("BigBuilding", &BigBuilding)
      .StaticProperty("SmallBuilding", &SmallBuilding)
      .StaticProperty("UI3D", &UI3D)
      .StaticProperty("UI3DEffect", &UI3DEffect)
      .StaticProperty("UIEffect1", &UIEffect1)
      .StaticProperty("UI3DTerrain", &UI3DTerrain)
      .StaticProperty("UIScene", &UIScene)
      .StaticProperty("ImportantCulling2", &ImportantCulling2)
      .StaticProperty("ReceiveShadow", &ReceiveShadow)
      .StaticProperty("CastShadow", &CastShadow)
      .StaticProperty("Invisible", &Invisible);
}

}  // namespace Halcyra
