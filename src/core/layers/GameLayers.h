#pragma once

#include <string_view>

#include "engine/reflect/Type.h"

namespace Halcyra {

/// The indices of the game's named layers; -1 for one that the layer table lacks. Each is looked up once.
class GameLayers {
 public:
  static void Describe(Vell::TypeBuilder<GameLayers>& type);

  static int Default() { return 0; }
  static int Walkable() { return Find("Walkable"); }
  static int Clickable() { return Find("Clickable"); }
  static int MainRole() { return Find("MainRole"); }
  static int Role() { return Find("Role"); }
  static int AreaAtmosphere() { return Find("AreaAtmosphere"); }
  static int Water() { return Find("Water"); }
  static int WaterSurface() { return Find("WaterSurface"); }
  static int BigBuilding() { return Find("BigBuilding"); }
  static int SmallBuilding() { return Find("SmallBuilding"); }
  static int UI3D() { return Find("UI3D"); }
  static int UI3DEffect() { return Find("UI3DEffect"); }
  static int UIEffect1() { return Find("UIEffect1"); }
  static int UI3DTerrain() { return Find("UI3DTerrain"); }
  static int UIScene() { return Find("UIScene"); }
  static int ImportantCulling2() { return Find("ImportantCulling2"); }
  static int ReceiveShadow() { return Find("ReceiveShadow"); }
  static int CastShadow() { return Find("CastShadow"); }
  static int Invisible() { return Find("Invisible"); }

 private:
  /// The name is a literal.
  static int Find(std::string_view name);
};

}  // namespace Halcyra
