#pragma once

#include <string_view>

#include "engine/reflect/Type.h"

namespace Halcyra {

/// The indices of the game's named layers; -1 for one that the layer table lacks. Each is looked up once.
class GameLayers {
 public:
  static void Describe(Vell::TypeBuilder<GameLayers>& type);

  /// The layer of everything that no other layer claims.
  static int Default() { return 0; }
  /// The ground that actors walk on.
  static int Walkable() { return Find("Walkable"); }
  /// Objects that a tap in the world can pick.
  static int Clickable() { return Find("Clickable"); }
  /// The player's own actor.
  static int MainRole() { return Find("MainRole"); }
  /// Every other actor.
  static int Role() { return Find("Role"); }
  /// Volumes that set the look of an area of the world.
  static int AreaAtmosphere() { return Find("AreaAtmosphere"); }
  /// Bodies of water, which actors may wade through or stand on.
  static int Water() { return Find("Water"); }
  /// The visible surface of water.
  static int WaterSurface() { return Find("WaterSurface"); }
  /// Large buildings, which the camera keeps out of its way and actors may stand on.
  static int BigBuilding() { return Find("BigBuilding"); }
  /// Small buildings and props.
  static int SmallBuilding() { return Find("SmallBuilding"); }
  /// Models shown inside the UI.
  static int UI3D() { return Find("UI3D"); }
  /// Effects shown with models inside the UI.
  static int UI3DEffect() { return Find("UI3DEffect"); }
  /// Effects drawn over the UI.
  static int UIEffect1() { return Find("UIEffect1"); }
  /// Ground shown with models inside the UI.
  static int UI3DTerrain() { return Find("UI3DTerrain"); }
  /// Scenery shown inside the UI.
  static int UIScene() { return Find("UIScene"); }
  /// Objects that are culled as though they were two size classes larger, so that they stay in sight farther away.
  static int ImportantCulling2() { return Find("ImportantCulling2"); }
  /// Renderers that shadows fall on.
  static int ReceiveShadow() { return Find("ReceiveShadow"); }
  /// Renderers that cast shadows.
  static int CastShadow() { return Find("CastShadow"); }
  /// Renderers that no camera draws, where culled actors hide.
  static int Invisible() { return Find("Invisible"); }

 private:
  /// The name is a literal.
  static int Find(std::string_view name);
};

}  // namespace Halcyra
