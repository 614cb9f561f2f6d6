/*
 * Builds a small scene for UI sorting tests and hands out the objects to fill it. The constructor
 * sets up the camera, the root canvas and the sorting manager. NewImage gets its node from
 * NewNode, while NewQuad and NewRenderer hang plain objects under a transform the caller supplies.
 * PixelAt steps a frame before it reads, so it shows what changed since the last one.
 */
#include "ui/game/SortingFixture.h"

#include "core/Register.h"
#include "core/scheduler/Scheduler.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/Shader.h"
#include "engine/object/Layers.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/graphics/Image.h"
#include "engine/window/Screen.h"
#include "scene/Register.h"
#include "support/Pixels.h"
#include "ui/game/Register.h"
#include "ui/game/sorting/OverrideOrderGroupMgr.h"

namespace Testing {

using namespace Vell;

SortingFixture::SortingFixture() {
  Halcyra::RegisterCore();
  Halcyra::RegisterScene();
  Halcyra::RegisterUIGame();
  Layers::SetName(modelLayer, "UI3D");
  Layers::SetName(modelEffectLayer, "UI3DEffect");
  Layers::SetName(effectLayer, "UIEffect1");
  Layers::SetName(terrainLayer, "UI3DTerrain");
  Screen::SetResolution(200, 200, false);
  camera = NewWith<Camera>("Camera");
  camera->SetBackgroundColor(Color::Black);
  GameObject& root = NewObject("Root");
  canvas = root.AddComponent<UI::Canvas>();
  canvas->SetRenderMode(UI::RenderMode::Camera);
  canvas->SetWorldCamera(camera);
  canvas->SetPlaneDistance(10);
  root.AddComponent<UI::CanvasScaler>();
  // The returned scheduler is dropped: the call is made for its effect, as the sorting manager
  // runs in the scheduler's pump.
  Halcyra::Scheduler::Instance();
  Halcyra::OverrideOrderGroupMgr::Instance().OnGameStartup();
}

GameObject& SortingFixture::NewNode(std::string name, const Rect& area, Transform* parent) {
  GameObject& node = NewObject(std::move(name), parent ? parent : &canvas->GetTransform());
  UI::RectTransform& rect = UI::RectTransform::Of(node);
  // With both anchors at the parent's lower left corner, the offsets are simply the area's
  // corners: {70, 70, 60, 60} gives (70, 70) and (130, 130).
  rect.SetAnchors({}, {});
  rect.SetOffsets(area.Min(), area.Max());
  return node;
}

GameObject& SortingFixture::NewImage(const Rect& area, Color color, Transform* parent) {
  GameObject& node = NewNode("Image", area, parent);
  node.AddComponent<UI::Image>().SetColor(color);
  return node;
}

MeshRenderer& SortingFixture::NewQuad(Transform& node, Color color, int sortingOrder, const std::string& shader) {
  GameObject& quad = NewObject("Quad", &node);
  const Vector2 size = UI::RectTransform::Of(node.GetGameObject()).Size();
  // The node's origin is its pivot, but the mesh is centred on its own origin, so the quad moves
  // to the rectangle's centre: 60 wide with a pivot of 0 shifts by 30, with 0.5 by nothing.
  // Position and scale are set once and do not follow a later resize.
  quad.GetTransform().SetLocalPosition({(0.5F - UI::RectTransform::Of(node.GetGameObject()).Pivot().x) * size.x,
                                        (0.5F - UI::RectTransform::Of(node.GetGameObject()).Pivot().y) * size.y, 0});
  quad.GetTransform().SetLocalScale({size.x, size.y, 1});
  quad.AddComponent<MeshFilter>().SetSharedMesh(PrimitiveMesh(Primitive::Quad));
  auto& renderer = quad.AddComponent<MeshRenderer>();
  const Ref<Material> material = Material::New(Shader::Find(shader));
  material->SetColor("_Color", color);
  renderer.SetSharedMaterial(material);
  renderer.SetSortingOrder(sortingOrder);
  return renderer;
}

Renderer& SortingFixture::NewRenderer(Transform& parent, int sortingOrder, bool particles) {
  GameObject& object = NewObject(particles ? "Particles" : "Mesh", &parent);
  Renderer* renderer = nullptr;
  if (particles) {
    object.AddComponent<ParticleSystem>();
    renderer = &object.GetOrAddComponent<ParticleRenderer>();
  } else {
    object.AddComponent<MeshFilter>().SetSharedMesh(PrimitiveMesh(Primitive::Cube));
    renderer = &object.AddComponent<MeshRenderer>();
  }
  renderer->SetSharedMaterial(FlatMaterial());
  renderer->SetSortingOrder(sortingOrder);
  return *renderer;
}

Color SortingFixture::PixelAt(int x, int y) {
  // Every call moves time on by a frame. To read a second pixel of the same frame, use
  // ScreenPixel.
  Step();
  return ScreenPixel(x, y);
}

}  // namespace Testing
