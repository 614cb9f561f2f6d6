/*
 * Tests how a HalcyraRenderer dresses the engine renderer beside it. Keywords, render queue and
 * material list settle which material that renderer wears from the next frame on, so the tests
 * change a wrapper, step, and look at a pixel or at the worn material. Wrappers with equal
 * settings share one variant. Later tests cover culling by custom bounds, effects laid on through
 * a manager, and components set up from a template.
 */
#include "scene/renderers/HalcyraRenderer.h"

#include "engine/graphics/Texture2D.h"
#include "scene/PictureTest.h"
#include "scene/materials/MaterialSwitcher.h"
#include "scene/renderers/CullingCamera.h"
#include "scene/renderers/RenderEffect.h"
#include "scene/renderers/RenderEffectManager.h"
#include "scene/renderers/SceneRenderers.h"
#include "scene/renderers/SortingOrderOverrider.h"

namespace Halcyra {
namespace {

using namespace Testing;
using ::testing::ElementsAre;

class HalcyraRendererTest : public PictureTest {
 protected:
  // Each wrapper gets a material list of its own, but the lists hold the same white material, so a
  // change to one object must not reach the others through it.
  HalcyraRenderer& Wrapped(Vector3 position = {}) {
    auto& wrapper = Quad(white, position).GetGameObject().AddComponent<HalcyraRenderer>();
    wrapper.SetMaterials(std::make_shared<HalcyraRenderer::MaterialList>(1, white));
    return wrapper;
  }

  static Ref<Material> Worn(HalcyraRenderer& wrapper) { return wrapper.VellRenderer()->SharedMaterial(); }

  Ref<Material> white = Glowing(Color::White);
};

TEST_F(HalcyraRendererTest, AKeywordTintsOneOfTwoObjectsThatShareAMaterial) {
  HalcyraRenderer& left = Wrapped({-2, 0, 0});
  Wrapped({2, 0, 0});
  SetGlobal("wrapper", Ref(left));
  Run("wrapper:SetKeyword(1) wrapper.PropertyBlock:SetColor('_TintColor', {1, 0, 0, 1})");
  EXPECT_THAT(SeenNext({-2, 0, 0}), IsColor(Color::Red));
  EXPECT_THAT(Seen({2, 0, 0}), IsColor(Color::White));

  // Clearing the block leaves the tint for as long as the keyword is set. Once that is unset, the
  // renderer wears the shared material itself again and no variant of it.
  Run("wrapper:ClearPropertyBlock()");
  EXPECT_THAT(SeenNext({-2, 0, 0}), IsColor(Color::Red));
  Run("wrapper:UnsetKeyword(1)");
  EXPECT_THAT(SeenNext({-2, 0, 0}), IsColor(Color::White));
  EXPECT_EQ(Worn(left), white);

  SetGlobal("green", Glowing(Color::Green));
  Run("wrapper.Materials[0] = green");
  EXPECT_THAT(SeenNext({-2, 0, 0}), IsColor(Color::Green));
}

// The first two wrappers ask for the same queue on the same material and share a variant, while
// the keyword gives the third its own. The empty slot added to its list must stay empty when
// applied.
TEST_F(HalcyraRendererTest, VariantsAreSharedAndGoWithTheirLastWrapper) {
  HalcyraRenderer* wrappers[] = {&Wrapped(), &Wrapped(), &Wrapped()};
  for (HalcyraRenderer* wrapper : wrappers) wrapper->SetRenderQueue(3000);
  wrappers[2]->SetKeyword(1);
  wrappers[2]->Materials()->emplace_back();
  Step();
  const Ref<Material> variant = Worn(*wrappers[0]);
  EXPECT_EQ(variant->RenderQueue(), 3000);
  EXPECT_EQ(Worn(*wrappers[1]), variant);
  EXPECT_NE(Worn(*wrappers[2]), variant);
  EXPECT_FALSE(wrappers[2]->AppliedMaterials().at(1));

  // The reference held by the test does not keep the variant alive: it outlasts the first wrapper
  // and goes with the second. Only the wrapper component is destroyed there, so its renderer
  // survives and gets the plain material back.
  DestroyImmediate(wrappers[0]->GetGameObject());
  EXPECT_TRUE(variant);
  const Renderer& survivor = *wrappers[1]->VellRenderer();
  DestroyImmediate(wrappers[1]);
  EXPECT_FALSE(variant);
  EXPECT_EQ(survivor.SharedMaterial(), white);

  // Queue 3000 alone now needs the variant that was just destroyed, so it has to be made again.
  wrappers[2]->UnsetKeyword(1);
  Step();
  EXPECT_EQ(Worn(*wrappers[2])->RenderQueue(), 3000);
}

TEST_F(HalcyraRendererTest, KeywordMasksEnumerateAndReportBadIndices) {
  ShaderKeywords mask;
  for (const int keyword : {31, 0, 29, 2}) mask.SetKeyword(keyword);
  std::vector<int> listed;
  for (const int keyword : mask) listed.push_back(keyword);
  EXPECT_THAT(listed, ElementsAre(0, 2, 29, 31));

  // A bad index is reported as an error, and the name lookup throws as well. 31 is the highest
  // valid index.
  EXPECT_TRUE(mask.HasKeyword(-1));
  EXPECT_THROW(ShaderKeywords::GetKeywordName(32), Error);
  EXPECT_EQ(TakeErrors().size(), 2);
}

// The box lies out of view at z -20, which matters only once the camera has a CullingCamera. After
// the picture the shown renderer is enabled again, but one that was disabled beforehand must stay
// so.
TEST_F(HalcyraRendererTest, CustomBoundsCullOnlyForCullingCamerasAndRestoreOnlyWhatTheyDisabled) {
  HalcyraRenderer& shown = Wrapped();
  HalcyraRenderer& disabled = Wrapped();
  disabled.VellRenderer()->SetEnabled(false);
  const auto boxes = std::make_shared<std::vector<Bounds>>(1, Bounds({0, 0, -20}, Vector3::One));
  shown.SetCustomBounds(boxes);
  disabled.SetCustomBounds(boxes);
  EXPECT_THAT(SeenNext(), IsColor(Color::White));

  camera.GetGameObject().AddComponent<CullingCamera>();
  EXPECT_THAT(SeenNext(), IsColor(Color::Black));
  EXPECT_TRUE(shown.VellRenderer()->Enabled());
  EXPECT_FALSE(disabled.VellRenderer()->Enabled());

  // The wrapper shares this list, so the new box counts without another SetCustomBounds, and one
  // box in view is enough.
  boxes->emplace_back(Vector3::Zero, Vector3::One);
  EXPECT_THAT(SeenNext(), IsColor(Color::White));
}

// Sets the keyword together with the colour, since the tint shows only while the keyword is set.
class Reddener final : public RenderEffectManager {
  void SetupRendererStart(HalcyraRenderer&, ShaderKeywords&, BlockSlot&) override {}
  void SetupRendererEnd(HalcyraRenderer&, ShaderKeywords&, BlockSlot&) override {}
  void SetupRendererEffect(HalcyraRenderer&, RenderEffect&, ShaderKeywords& keywords, BlockSlot& block) override {
    keywords.SetKeyword(ShaderKeywordExtensions::TintColor);
    block = std::make_shared<PropertyBlock>();
    block->SetColor("_TintColor", Color::Red);
  }
};

class RedZone final : public RenderEffect {
  bool IsStatic() const override { return true; }
  RenderEffectManager& EffectManager() const override { return Singleton<Reddener>::Instance(); }
  bool IsTakeEffect(HalcyraRenderer&) const override { return true; }
};

TEST_F(HalcyraRendererTest, AStaticWrapperMissesStaticEffectsThatComeAfterItsFirstRender) {
  Singleton<Reddener>::Instance();
  Wrapped({-2, 0, 0}).SetIsStatic(true);
  Wrapped({2, 0, 0});
  // This first render settles the static wrapper, so it has to come before the zone exists.
  Step();
  auto& zone = NewWith<RedZone>();
  EXPECT_THAT(SeenNext({2, 0, 0}), IsColor(Color::Red));
  EXPECT_THAT(Seen({-2, 0, 0}), IsColor(Color::White));
  zone.SetEnabled(false);
  EXPECT_THAT(SeenNext({2, 0, 0}), IsColor(Color::White));
}

TEST_F(HalcyraRendererTest, TemplatesDressSwitchSortAndGroupRenderers) {
  Provide("white", white);
  Provide("blue", Glowing(Color::Blue));
  Provide("picture", SolidTexture(Color::Green));
  GameObject& root = Spawn(R"({"components": [{"type": "SceneRenderers"},
      {"type": "SortingOrderOverrider", "sortingOrder": 7},
      {"type": "MaterialSwitcher", "renderer": "@Prop", "materials": [{"name": "cold", "materials": ["blue"]}]}],
    "children": [{"name": "Prop", "components": [{"type": "MeshRenderer"}, {"type": "HalcyraRenderer"},
      {"type": "BatchRenderer", "templateMaterial": "white", "mainTexture": "picture"}]}]})");
  HalcyraRenderer& wrapper = *root.GetComponentInChildren<HalcyraRenderer>();
  EXPECT_EQ(wrapper.VellRenderer()->SortingOrder(), 7);

  auto& switcher = root.RequireComponent<MaterialSwitcher>();
  // An unknown index or name changes nothing, and names are case-sensitive: after "Cold" the
  // material still has the picture from the BatchRenderer.
  switcher.Switch(-1);
  switcher.Switch("Cold");
  EXPECT_TRUE(wrapper.Materials()->at(0)->MainTexture());
  switcher.Switch("cold");
  EXPECT_EQ(wrapper.Materials()->at(0)->GetColor("_EmissionColor"), Color::Blue);

  EXPECT_EQ(SceneRenderers::Instances().at(0)->Renderers().size(), 1);
  // A renderer put under the root later does not join the list, which was gathered before.
  Wrapped().GetTransform().SetParent(&root.GetTransform());
  EXPECT_EQ(SceneRenderers::Instances().at(0)->Renderers().size(), 1);
  DestroyImmediate(root);
  EXPECT_TRUE(SceneRenderers::Instances().empty());
}

}  // namespace
}  // namespace Halcyra
