/*
 * Checks how effect names become sorting offsets that decide which transparent quad is drawn over
 * another. A new name takes the next offset, in steps of 10 in EffectOrderGroup and of 3 in
 * GPUInstancingOrderGroup, and a refresh adds that offset to the renderers' sorting orders. The
 * two groups count apart from each other. Both are used through static calls, so the exact orders
 * expected need the offsets to start from 0.
 */
#include <limits>

#include "core/names/ObjectNameMgr.h"
#include "scene/PictureTest.h"
#include "scene/ordering/EffectOrderGroup.h"

namespace Halcyra {
namespace {

using namespace Testing;

class OrderGroupTest : public PictureTest {
 protected:
  /// A quad that blends over what is behind it, named for its effect.
  static MeshRenderer& Effect(std::string name, Color color, float depth) {
    const Ref<Material> material = Material::New(Shader::Find("Vell/Transparent"));
    material->SetMainColor(color);
    MeshRenderer& quad = Quad(material, {0, 0, depth});
    quad.GetGameObject().SetName(std::move(name));
    return quad;
  }
};

TEST_F(OrderGroupTest, AnEffectNamedLaterDrawsOverOneNamedEarlierWhateverItsDistance) {
  // With equal sorting orders distance decides: red at z = -1 is nearer the camera at z = -10 than
  // green at z = 1, so it blends last.
  MeshRenderer& near = Effect("Spark", Color::Red, -1);
  MeshRenderer& far = Effect("Smoke", Color::Green, 1);
  EXPECT_THAT(SeenNext(), IsColor(Color::Red));

  SetGlobal("near", Ref(near.GetGameObject()));
  SetGlobal("far", Ref(far.GetGameObject()));
  Run("EffectOrderGroup.RefreshRenderOrder(near) EffectOrderGroup.RefreshRenderOrder(far)");
  EXPECT_EQ(near.SortingOrder(), 0);
  EXPECT_EQ(far.SortingOrder(), 10);
  EXPECT_THAT(SeenNext(), IsColor(Color::Green));

  // Instanced renderers have offsets of their own, handed over by the caller.
  Run("GPUInstancingOrderGroup.RefreshRenderOrder(far, {}) GPUInstancingOrderGroup.RefreshRenderOrder(near, "
      "{near:GetComponent(Vell.MeshRenderer)})");
  // The name of far took 0 with no renderers to change, so its order is still 10. The name of near
  // came second and took 3, giving 0 + 3, still below far.
  EXPECT_EQ(near.SortingOrder(), 3);
  EXPECT_THAT(SeenNext(), IsColor(Color::Green));
}

TEST_F(OrderGroupTest, CopiesShareTheirNamesOffsetAndEachRefreshAddsIt) {
  MeshRenderer& first = Effect("Spark", Color::Red, 0);
  MeshRenderer& second = Effect("Flame", Color::Red, 0);
  MeshRenderer& copy = Effect("Flame", Color::Red, 0);
  MeshRenderer& hidden = Effect("Hidden", Color::Red, 0);
  hidden.GetTransform().SetParent(&copy.GetTransform());
  // An inactive child must get the offset as well: hidden ends at 10, the offset of its parent's
  // name.
  hidden.GetGameObject().SetActive(false);
  copy.SetSortingOrder(5);
  GameObject& empty = NewObject("Empty");

  EffectOrderGroup::RefreshRenderOrder(&first.GetGameObject());
  // Has no renderers, so it uses up no offset: "Flame" comes next and takes 10, not 20.
  EffectOrderGroup::RefreshRenderOrder(&empty);
  EffectOrderGroup::RefreshRenderOrder(&second.GetGameObject());
  EffectOrderGroup::RefreshRenderOrder(&copy.GetGameObject());
  EffectOrderGroup::RefreshRenderOrder(nullptr);
  EXPECT_EQ(first.SortingOrder(), 0);
  EXPECT_EQ(second.SortingOrder(), 10);
  EXPECT_EQ(copy.SortingOrder(), 15);
  EXPECT_EQ(hidden.SortingOrder(), 10);
  // Refreshing adds to the present order instead of setting it, so the second call gives 10 + 10 =
  // 20.
  EffectOrderGroup::RefreshRenderOrder(&second.GetGameObject());
  EXPECT_EQ(second.SortingOrder(), 20);

  // After a stop the names start again from 0, but an object found without renderers stays passed over.
  EffectOrderGroup::OnGameStop();
  EffectOrderGroup::RefreshRenderOrder(&first.GetGameObject());
  EffectOrderGroup::RefreshRenderOrder(&second.GetGameObject());
  EXPECT_EQ(first.SortingOrder(), 0);
  // "Flame" is again the second name and takes 10, on top of the 20 that the renderer kept through
  // the stop.
  EXPECT_EQ(second.SortingOrder(), 30);
  MeshRenderer& late = Effect("Late", Color::Red, 0);
  late.GetTransform().SetParent(&empty.GetTransform());
  EffectOrderGroup::RefreshRenderOrder(&empty);
  // After "Spark" at 0 and "Flame" at 10 the next name would take 20; an order of 0 shows that the
  // object was passed over.
  EXPECT_EQ(late.SortingOrder(), 0);
}

TEST_F(OrderGroupTest, NewNamesStepUpToThirtyThousandAndRunOnFromMinusThirtyThousand) {
  struct Case {
    int step;
    void (*refresh)(GameObject&, MeshRenderer&);
  };
  const Case cases[] = {
      {10, [](GameObject& object, MeshRenderer&) { EffectOrderGroup::RefreshRenderOrder(&object); }},
      {3, [](GameObject& object, MeshRenderer& renderer) {
         // The null second entry must be skipped without harm to the first.
         GPUInstancingOrderGroup::RefreshRenderOrder(&object, std::vector{Ref(renderer), Ref<MeshRenderer>()});
       }}};
  for (const auto& [step, refresh] : cases) {
    MeshRenderer& renderer = Effect("Effect", Color::Red, 0);
    GameObject& object = renderer.GetGameObject();
    std::vector<int> offsets;
    // Enough names to pass the top of the range and take two offsets beyond it. For step 10 that
    // is 3000 + 2 names, for step 3 it is 10000 + 2.
    const int names = (30000 + step - 1) / step + 2;
    for (int i = 0; i < names; ++i) {
      ObjectNameMgr::Instance().SetObjectName(object, fmt::format("Effect {}", i));
      // A refresh adds to the order, so it is cleared first to leave the bare offset to read.
      renderer.SetSortingOrder(0);
      refresh(object, renderer);
      offsets.push_back(renderer.SortingOrder());
    }
    EXPECT_EQ(offsets[1], step);
    // The last offset below 30000: 29990 for step 10 and 29997 for step 3. The next would be 30000
    // itself, which already becomes -30000.
    EXPECT_EQ(offsets[names - 3], 29999 / step * step) << step;
    EXPECT_EQ(offsets[names - 2], -30000) << step;
    EXPECT_EQ(offsets[names - 1], -30000 + step) << step;
  }

  // Without an array nothing is given; an empty one still takes the name's offset.
  GameObject& object = NewObject("Fresh");
  GPUInstancingOrderGroup::OnGameStop();
  GPUInstancingOrderGroup::RefreshRenderOrder(&object, std::nullopt);
  GPUInstancingOrderGroup::RefreshRenderOrder(&object, std::vector<Ref<MeshRenderer>>());
  MeshRenderer& next = Effect("Next", Color::Red, 0);
  GPUInstancingOrderGroup::RefreshRenderOrder(&next.GetGameObject(), std::vector{Ref(next)});
  // "Fresh" took 0 with its empty array, so "Next" is the second name.
  EXPECT_EQ(next.SortingOrder(), 3);

  // Refreshed over and over, an order stops at the end of the range.
  next.SetSortingOrder(std::numeric_limits<int>::max() - 1);
  // Adding 3 to one below the largest int would overflow, so the sum has to be held at the
  // maximum.
  GPUInstancingOrderGroup::RefreshRenderOrder(&next.GetGameObject(), std::vector{Ref(next)});
  EXPECT_EQ(next.SortingOrder(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace Halcyra
