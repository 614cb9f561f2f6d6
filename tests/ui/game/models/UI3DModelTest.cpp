/*
 * Checks how a model placed in a canvas takes over the renderers below it (their sorting orders,
 * layers, material copies, grey and clip state, animator culling) and how it hands them back,
 * along with the shadow that follows it. NewModel creates the renderers first and the model
 * component last, so that the model finds them as it is enabled. The tests then either call the
 * model directly or run frames with Step, in which the order manager numbers the group and the
 * model notices moved or attached renderers. Results are read from the renderers themselves as
 * well as from the model's own list.
 */
#include "ui/game/models/UI3DModel.h"

#include "scene/reflections/ShadowProjector.h"
#include "ui/game/models/UI3DShadow.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Shader.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/render/Light.h"
#include "engine/ui/masks/RectMask.h"
#include "scene/attach/GameObjectAttach.h"
#include "support/Pixels.h"
#include "ui/game/SortingFixture.h"
#include "ui/game/sorting/OverrideOrderGroupMgr.h"

namespace Halcyra {
namespace {

using namespace Vell;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::FloatNear;
using UI::Canvas;

const PropertyId& ClipKeyword() {
  static const PropertyId id = "ENABLE_CLIP_RECT";
  return id;
}
const PropertyId& GreyKeyword() {
  static const PropertyId id = "ENABLE_POST_EFFECT";
  return id;
}

class UI3DModelTest : public Testing::SortingFixture {
 protected:
  /// A model node whose renderers are authored with these orders; particles when negative (for -1 - order).
  UI3DModel& NewModel(std::initializer_list<int> authored, Transform* parent = nullptr) {
    GameObject& node = NewNode("Model", {50, 50, 100, 100}, parent);
    // A negative entry encodes a particle system: -1 gives order 0, and INT32_MIN gives -1 -
    // INT32_MIN, which is INT32_MAX and does not overflow. The renderers must exist before the
    // component is added below, since plain children that arrive later are not taken in by
    // themselves.
    for (const int order : authored) NewRenderer(node.GetTransform(), order < 0 ? -1 - order : order, order < 0);
    return node.AddComponent<UI3DModel>();
  }
  static std::vector<int> OrdersOf(const Component& model) {
    std::vector<int> orders;
    // Inactive children count too, and they come in hierarchy order, so the expected lists follow
    // the order of creation.
    for (const Renderer* renderer : model.GetComponentsInChildren<Renderer>(true))
      orders.push_back(renderer->SortingOrder());
    return orders;
  }
};

TEST_F(UI3DModelTest, SortsParticlesAfterMeshesAndLiftsTheDepthClear) {
  struct Case {
    std::initializer_list<int> authored;
    std::vector<int> expected;
    int incOrder;
  };
  // Authored orders are ranked from the start order 105 up. In the first row the meshes 0 and 1
  // become 105 and 106, and the particle system of order 0 is moved past both to 107; the second
  // row shows that the order of creation does not matter. Three equal orders share 105, so
  // incOrder, the distance from the start to the highest order used, is 0.
  const Case cases[] = {
      {{0, 1, -1}, {105, 106, 107}, 2},
      {{-1, 1, 0}, {107, 106, 105}, 2},
      {{4, 4, 4}, {105, 105, 105}, 0},
      {{}, {}, 0},
  };
  canvas->SetSortingOrder(100);
  auto& clearDepth = NewNode("UIClearZDepth", {0, 0, 200, 200}).AddComponent<Canvas>();
  // Starts inactive, so that the check after the loop proves that SetOverrideOrder switches it on.
  clearDepth.GetGameObject().SetActive(false);
  for (const Case& test : cases) {
    UI3DModel& model = NewModel(test.authored);
    // A start value that no case expects, so a call that left it unwritten would fail.
    int incOrder = -1;
    model.SetOverrideOrder(105, 60, 159, incOrder);
    EXPECT_THAT(OrdersOf(model), ElementsAreArray(test.expected));
    EXPECT_EQ(incOrder, test.incOrder);
    DestroyImmediate(model.GetGameObject());
  }
  EXPECT_TRUE(clearDepth.GetGameObject().ActiveSelf());
  // The canvas order 100 plus the interval 60, less one, gives 159, the last order of the group.
  EXPECT_EQ(clearDepth.SortingOrder(), 159);

  // At the ends of the int range orders stop there instead of wrapping round: the lifted particle keeps its place
  // beside the mesh of the same order, and the depth clear stays at the top.
  canvas->SetSortingOrder(INT32_MAX - 10);
  UI3DModel& model = NewModel({INT32_MAX, INT32_MIN});  // a mesh and a particle system, both at the top
  int incOrder = -1;
  // The highest order allowed is INT32_MIN here, far below the start order 5, so both renderers
  // end up on it.
  model.SetOverrideOrder(5, 60, INT32_MIN, incOrder);
  EXPECT_THAT(OrdersOf(model), ElementsAre(INT32_MIN, INT32_MIN));
  EXPECT_EQ(incOrder, 0);
  EXPECT_EQ(clearDepth.SortingOrder(), INT32_MAX);
}

TEST_F(UI3DModelTest, GivesItsRenderersCopiesInTheTransparentQueueAndGivesThemBack) {
  GameObject& node = NewNode("Model", {50, 50, 100, 100});
  Renderer& low = NewRenderer(node.GetTransform(), 0);
  low.SharedMaterial()->SetRenderQueue(2000);
  Renderer& high = NewRenderer(node.GetTransform(), 0);
  const Ref<Material> highSource = Testing::FlatMaterial();
  highSource->SetRenderQueue(3100);
  high.SetSharedMaterial(highSource);
  Renderer& particles = NewRenderer(node.GetTransform(), 0, true);
  Renderer& terrain = NewRenderer(node.GetTransform(), 0);
  terrain.GetGameObject().SetLayer(terrainLayer);
  // Keeps hold of the source material, to compare it once the model has put a copy on the
  // renderer.
  const Ref<Material> lowSource = low.SharedMaterial();
  UI3DModel& model = node.AddComponent<UI3DModel>();

  struct Expected {
    const Renderer* renderer;
    int layer;
    int queue;
  };
  // A queue below 3000 is raised to it, as 2000 is, while 3100 stays. Meshes and particles go to
  // separate layers; a renderer already on the terrain layer keeps that layer but still has its
  // queue in the transparent range.
  for (const Expected& expected :
       {Expected{&low, modelLayer, 3000}, Expected{&high, modelLayer, 3100},
        Expected{&particles, modelEffectLayer, 3000}, Expected{&terrain, terrainLayer, 3000}}) {
    EXPECT_EQ(expected.renderer->GetGameObject().Layer(), expected.layer);
    EXPECT_EQ(expected.renderer->SharedMaterial()->RenderQueue(), expected.queue);
  }
  // The queue is changed on a copy, because writing to the source would alter every other renderer
  // that shares it.
  EXPECT_NE(low.SharedMaterial(), lowSource);
  EXPECT_EQ(lowSource->RenderQueue(), 2000);

  static const PropertyId typeId = "_PostEffectType";
  model.SetIsGrey(true);
  EXPECT_TRUE(low.SharedMaterial()->IsKeywordEnabled(GreyKeyword()));
  EXPECT_FLOAT_EQ(low.SharedMaterial()->GetFloat(typeId), 1);
  // The same value again refreshes nothing.
  low.SharedMaterial()->DisableKeyword(GreyKeyword());
  // The keyword was removed by hand just before, so a refresh would show by bringing it back.
  model.SetIsGrey(true);
  EXPECT_FALSE(low.SharedMaterial()->IsKeywordEnabled(GreyKeyword()));
  // Going through false changes the stored value, so the next call does its work and the keyword
  // returns.
  model.SetIsGrey(false);
  model.SetIsGrey(true);
  EXPECT_TRUE(low.SharedMaterial()->IsKeywordEnabled(GreyKeyword()));

  // Disabling undoes the takeover: grey is cleared, the copies give way to the sources, the mesh
  // and particle layers go back to 0 and the list is emptied. The terrain renderer was never
  // moved, so its layer stays.
  model.SetEnabled(false);
  EXPECT_FALSE(model.IsGrey());
  EXPECT_EQ(low.GetGameObject().Layer(), 0);
  EXPECT_EQ(particles.GetGameObject().Layer(), 0);
  EXPECT_EQ(terrain.GetGameObject().Layer(), terrainLayer);
  EXPECT_EQ(low.SharedMaterial()->RenderQueue(), 2000);
  EXPECT_FALSE(low.SharedMaterial()->IsKeywordEnabled(GreyKeyword()));
  EXPECT_TRUE(model.Renderers().empty());
}

TEST_F(UI3DModelTest, ClipsToItsMaskInScreenPixels) {
  GameObject& mask = NewNode("Mask", {40, 60, 100, 80});
  mask.AddComponent<UI::RectMask>();
  GameObject& node = NewNode("Model", {0, 0, 100, 80}, &mask.GetTransform());
  Renderer& mesh = NewRenderer(node.GetTransform(), 0);
  UI3DModel& model = node.AddComponent<UI3DModel>([](UI3DModel& model) { model.SetIsSupportClip(true); });
  Step();
  EXPECT_EQ(model.ClipMask(), mask.GetComponent<UI::RectMask>());
  const Vector4 clip = model.CurClipRect();
  // The rectangle is held as minimum and maximum corners, not as a size: x runs from 40 to 40 +
  // 100 and y from 60 to 60 + 80, so both upper ends are 140.
  EXPECT_THAT(clip.x, FloatNear(40, 0.01F));
  EXPECT_THAT(clip.y, FloatNear(60, 0.01F));
  EXPECT_THAT(clip.z, FloatNear(140, 0.01F));
  EXPECT_THAT(clip.w, FloatNear(140, 0.01F));
  EXPECT_TRUE(mesh.SharedMaterial()->IsKeywordEnabled(ClipKeyword()));
  static const PropertyId rectId = "_ClipRect";
  EXPECT_EQ(mesh.SharedMaterial()->GetVector(rectId), clip);

  // The same rectangle again refreshes nothing.
  mesh.SharedMaterial()->DisableKeyword(ClipKeyword());
  // Removing the keyword first is what makes the early return visible: applying the rectangle
  // again would have switched it back on.
  model.SetClipRect(mask.GetComponent<UI::RectMask>()->ClipRect(), true);
  EXPECT_FALSE(mesh.SharedMaterial()->IsKeywordEnabled(ClipKeyword()));

  // Switched off, then disabled: the mask lets go of it all the same.
  model.SetIsSupportClip(false);
  EXPECT_EQ(model.ClipMask(), mask.GetComponent<UI::RectMask>());
  model.SetEnabled(false);
  EXPECT_EQ(model.ClipMask(), nullptr);
  EXPECT_EQ(model.CurClipRect(), Vector4());
}

TEST_F(UI3DModelTest, TakesInTheEffectsThatAttachmentPointsReceive) {
  GameObject& node = NewNode("Model", {50, 50, 100, 100});
  NewRenderer(node.GetTransform(), 0);
  auto& point = NewObject("Point", &node.GetTransform()).AddComponent<GameObjectAttach>();
  UI3DModel& model = node.AddComponent<UI3DModel>();
  // Lets the group settle, so that the count read next rises only if the new effect causes another
  // walk.
  Step(10);
  const int walked = OverrideOrderGroupMgr::Instance().VisitedNodeCount();
  Renderer& effect = NewRenderer(point.GetTransform(), 0, true);
  // Nothing happens on creation; the model finds the effect below the attachment point in a later
  // frame.
  EXPECT_EQ(effect.GetGameObject().Layer(), 0);
  Step(10);
  EXPECT_EQ(effect.GetGameObject().Layer(), modelEffectLayer);
  EXPECT_THAT(model.Renderers(), ElementsAre(model.GetComponentInChildren<MeshRenderer>(), &effect));
  EXPECT_GT(OverrideOrderGroupMgr::Instance().VisitedNodeCount(), walked) << "the group is numbered again";
  // The canvas order is 0, so numbering starts at 1: the mesh takes 1 and the particle system the
  // order after it.
  EXPECT_THAT(OrdersOf(model), ElementsAre(1, 2));
}

TEST_F(UI3DModelTest, ARendererMovedUnderAnotherModelIsForgottenWithoutRelease) {
  UI3DModel& first = NewModel({0, 0});
  UI3DModel& second = NewModel({});
  Renderer& moved = *first.Renderers().back();
  moved.GetTransform().SetParent(&second.GetTransform());
  Step(10);
  EXPECT_EQ(first.Renderers().size(), 1U);
  // The model layer and the raised queue are still on it. Releasing it here would put back layer 0
  // and the source material on a renderer that now sits below another model.
  EXPECT_EQ(moved.GetGameObject().Layer(), modelLayer);
  EXPECT_EQ(moved.SharedMaterial()->RenderQueue(), 3000);

  // Out from under every model, it is released but stays recorded.
  Renderer& kept = *first.Renderers().front();
  kept.GetTransform().SetParent(nullptr);
  Step(10);
  EXPECT_EQ(first.Renderers().size(), 1U);
  EXPECT_EQ(kept.GetGameObject().Layer(), 0);
}

TEST_F(UI3DModelTest, AddedModelsAnimateWhileShownAndAreHandedBack) {
  UI3DModel& model = NewModel({});
  GameObject& hero = NewObject("Hero", &model.GetTransform());
  auto& animator = hero.AddComponent<Animator>();
  animator.SetCulling(AnimatorCulling::CullCompletely);
  Renderer& body = NewRenderer(hero.GetTransform(), 3);
  Step();
  // A child put below the model by hand is not taken in until OnAddGameobject names it.
  EXPECT_EQ(body.GetGameObject().Layer(), 0);

  model.OnAddGameobject(&hero);
  // The old culling mode is recorded before it is replaced, since the removal below has to bring
  // back CullCompletely.
  EXPECT_EQ(animator.Culling(), AnimatorCulling::AlwaysAnimate);
  EXPECT_EQ(body.GetGameObject().Layer(), modelLayer);
  // The layer changed inside the call, but the orders wait for the group's next numbering. The
  // authored 3 then becomes 1, the first order above the canvas.
  Step();
  EXPECT_THAT(OrdersOf(model), ElementsAre(1));

  model.OnRemoveGameObject(&hero);
  EXPECT_EQ(animator.Culling(), AnimatorCulling::CullCompletely);
  EXPECT_EQ(body.GetGameObject().Layer(), 0);
  EXPECT_TRUE(model.Renderers().empty());
  model.OnRemoveGameObject(&hero);
  EXPECT_EQ(animator.Culling(), AnimatorCulling::CullTransforms) << "nothing recorded: culls transforms";
  // Both calls have to accept null.
  model.OnAddGameobject(nullptr);
  model.OnRemoveGameObject(nullptr);
}

TEST_F(UI3DModelTest, TheAnimationCallbackHearsTheNextEnableOnce) {
  UI3DModel& model = NewModel({});
  std::vector<bool> heard;
  SetGlobal("model", Ref(model));
  SetGlobal("heard", Callback<void(bool)>([&](bool shown) { heard.push_back(shown); }));
  Run("model:SetAnimStateCallBack(heard)");
  model.SetEnabled(false);
  model.SetEnabled(true);
  model.SetEnabled(false);
  model.SetEnabled(true);
  // Four switches leave two entries: the first disable and the enable after it. With that enable
  // the callback is used up, so the second pair goes unheard.
  EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST_F(UI3DModelTest, AGreyedRedModelShowsGreyAboveItsPanel) {
  NewWith<Light>("Sun").GetTransform().SetEulerAngles({0, 0, 0});
  // The panel fills the same rectangle as the model, so the pixel in the middle, (100, 100), shows
  // which of them is drawn on top.
  NewImage({50, 50, 100, 100}, Color::Blue);
  GameObject& node = NewNode("Model", {50, 50, 100, 100});
  Testing::SortingFixture::NewQuad(node.GetTransform(), Color::Red, 0, "UI/Model");
  UI3DModel& model = node.AddComponent<UI3DModel>();
  Step();
  const Color red = PixelAt(100, 100);
  EXPECT_GT(red.r, 0.2F);
  EXPECT_LT(red.b, 0.01F) << "the model lies above the blue panel";

  model.SetIsGrey(true);
  const Color grey = PixelAt(100, 100);
  // Equal channels mean that no hue is left, and red above 0.05 rules out plain black, which would
  // also have equal channels.
  EXPECT_GT(grey.r, 0.05F);
  EXPECT_NEAR(grey.r, grey.g, 0.01F);
  EXPECT_NEAR(grey.g, grey.b, 0.01F);
  // This point lies outside both rectangles, which begin at 50, so the grey effect must leave the
  // background alone.
  EXPECT_THAT(Testing::ScreenPixel(20, 20), Testing::IsColor(Color::Black));
}

TEST_F(UI3DModelTest, AShadowPointsItsProjectorAlongItsLightAndAtTheModel) {
  GameObject& shadow = Spawn(R"({"name": "Shadow", "components": [{"type": "UI3DShadow"}], "children": [
      {"name": "Projector", "components": [{"type": "Projector", "orthographic": true, "orthographicSize": 3,
        "material": {"type": "Material", "shader": "Game/ShadowProjector"}}, {"type": "ShadowProjector"}]},
      {"name": "Light", "active": false, "rotation": [40, 30, 0], "components": [{"type": "Light"}]}]})");
  Transform& projector = shadow.GetTransform().Find("Projector")->GetGameObject().GetTransform();
  // The light object is inactive and only its direction is used. No frame has run yet, so the
  // projector is turned during the spawn.
  const Vector3 along = shadow.GetTransform().Find("Light")->Forward();
  EXPECT_LT(Vector3::Distance(projector.Forward(), along), 1e-5F);

  UI3DModel& model = NewModel({0});
  SetGlobal("shadow", Ref(shadow.RequireComponent<UI3DShadow>()));
  SetGlobal("model", Ref(model.GetTransform()));
  Run("shadow:SetTarget(model)");
  // The target given to the shadow is handed on to the ShadowProjector below it.
  EXPECT_EQ(projector.GetGameObject().RequireComponent<ShadowProjector>().Target().Get(), &model.GetTransform());
  Step(2);
  EXPECT_THAT(TakeErrors(), ::testing::IsEmpty());

  // Without a light there is nothing to point along: the template is in error.
  Spawn(R"({"components": [{"type": "UI3DShadow"}], "children": [{"components": [{"type": "Projector"},
      {"type": "ShadowProjector"}]}]})");
  EXPECT_THAT(TakeErrors(), ElementsAre(::testing::HasSubstr("needs a shadow projector and a light below it")));
}

}  // namespace
}  // namespace Halcyra
