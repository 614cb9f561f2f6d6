#pragma once

#include <string>

#include "engine/graphics/Material.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "support/lua/ScriptTest.h"

namespace Vell {
class Renderer;
}

namespace Testing {

/// A camera looking at a 200 x 200 screen through a root canvas with a scaler, at sorting order 0, under which
/// effects and models take their orders from the sorting manager, which runs in the scheduler's pump. The game's UI
/// layers are named.
class SortingFixture : public ScriptTest {
 protected:
  static constexpr int modelLayer = 20;
  static constexpr int modelEffectLayer = 21;
  static constexpr int effectLayer = 22;
  static constexpr int terrainLayer = 23;

  SortingFixture();

  /// A node with a rectangle, on the canvas unless a parent is given; the area counts from the parent's lower left.
  Vell::GameObject& NewNode(std::string name, const Vell::Rect& area, Vell::Transform* parent = nullptr);
  /// A solid image, drawn by the canvas.
  Vell::GameObject& NewImage(const Vell::Rect& area, Vell::Color color, Vell::Transform* parent = nullptr);
  /// A quad that fills the node's rectangle in the canvas plane, drawn with the given shader.
  Vell::MeshRenderer& NewQuad(Vell::Transform& node, Vell::Color color, int sortingOrder = 0,
                              const std::string& shader = "UI/Particle");
  /// A child that renders something, with its authored sorting order.
  Vell::Renderer& NewRenderer(Vell::Transform& parent, int sortingOrder, bool particles = false);

  /// The pixel of a new frame.
  Vell::Color PixelAt(int x, int y);

  Vell::Ref<Vell::Camera> camera;
  Vell::Ref<Vell::UI::Canvas> canvas;
};

}  // namespace Testing
