/*
 * Runs the sprite, texture, material and prefab pools against a small installed game, and checks
 * when an asset arrives, how many references it has and when it goes. A test loads through a pool,
 * gives references back with Free or by destroying the holder, and lets simulated time pass. It
 * then reads the pool's entry count, and in several tests the bundle table's too, since a dropped
 * asset must also let go of its bundle. A Ref kept by a test does not keep the asset alive: it
 * turns false once the asset is destroyed.
 */
#include "assets/bundles/AssetBundleManager.h"
#include "assets/pools/Pools.h"
#include "engine/application/Time.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/window/Screen.h"
#include "support/Pixels.h"
#include "support/assets/AssetTest.h"

namespace Halcyra {
namespace {

using namespace Vell;
using namespace Testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class AssetPoolTest : public AssetTest {
 protected:
  AssetPoolTest() {
    Sources files{{"art/stone.material", R"({"shader": "Vell/Unlit"})"},
                  {"art/photo.jpg", Bitmap(8, 8).EncodeJpeg()},
                  {"art/brief.prefab", R"({"components": [{"type": "PoolStrategy", "prefabReleaseAfterFree": 2}]})"}};
    for (int index = 0; index < 12; ++index) {
      files[fmt::format("art/icon{}.png", index)] = Bitmap(4, 4, {255, 0, 0, 255}).EncodePng();
    }
    InstallGame(files);
  }

  static AssetID Icon(int index) { return {"art", fmt::format("icon{}", index)}; }

  template <class Asset>
  Ref<Asset> Load(PoolOf<Asset>& pool, const AssetID& id, bool isSync = false) {
    // The optional tells "no answer yet" from "answered with null", so a failed load ends the wait
    // as well and comes back as null.
    std::optional<Ref<Asset>> result;
    const auto keep = [&](Ref<Asset> asset) { result = asset; };
    pool.Load(id, keep, isSync);
    EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
    return result.value_or(nullptr);
  }

  void Idle(float seconds) { Advance(seconds, 0.25F); }

  SpritePool& sprites = SpritePool::Instance();
};

TEST_F(AssetPoolTest, ASpriteShowsForAsLongAsItsImageAndGoesAfterTheDelay) {
  Screen::SetResolution(32, 32, false);
  auto& image = NewWith<UI::Image>("Icon", &NewWith<UI::Canvas>().GetTransform());
  const Ref<Sprite> sprite = Load(sprites, Icon(0));
  sprites.SetImageSprite(image, sprite);
  // This gives back the reference of Load. The image has its own, which alone must carry the
  // sprite through the 40 s that follow.
  sprites.Free(sprite);
  Advance(40, 1);
  EXPECT_THAT(ScreenPixel(16, 16), IsColor(Color::Red));

  Destroy(image.GetGameObject());
  // The delay starts when the image goes: the sprite is still there after 29 s, and must be gone
  // by 49 s.
  Idle(29);
  EXPECT_TRUE(sprite);
  Idle(20);
  EXPECT_FALSE(sprite);
  EXPECT_EQ(sprites.Count(), 0);
  EXPECT_EQ(AssetManager::Bundles().Count(), 0);
}

TEST_F(AssetPoolTest, AnImageHoldsOneReferenceWhateverBecomesOfItOrItsSprite) {
  // An image that was never active must give its reference back too when it is destroyed.
  GameObject& neverActive = NewObject();
  neverActive.SetActive(false);
  auto& image = neverActive.AddComponent<UI::Image>();
  const Ref<Sprite> first = Load(sprites, Icon(0));
  const Ref<Sprite> second = Load(sprites, Icon(1));

  sprites.SetImageSprite(image, first);
  // The same sprite set again takes no second reference, and null gives none back, so Load and the
  // image make 2.
  sprites.SetImageSprite(image, first);
  sprites.SetImageSprite(image, nullptr);
  EXPECT_EQ(sprites.ReferenceCount(first), 2);
  sprites.SetImageSprite(image, second);
  EXPECT_EQ(sprites.ReferenceCount(first), 1);

  // The image now refers to a dead sprite, and replacing that must still count the new one.
  DestroyImmediate(second);
  sprites.SetImageSprite(image, first);
  // The copy never went through SetImageSprite, so its end must not take away the reference of the
  // original image: the count stays 2.
  DestroyImmediate(Instantiate(Ref(neverActive)));
  Step();
  EXPECT_EQ(sprites.ReferenceCount(first), 2);

  DestroyImmediate(neverActive);
  Step();
  EXPECT_EQ(sprites.ReferenceCount(first), 1);
}

TEST_F(AssetPoolTest, NamesThatMeanOneAssetShareItsEntry) {
  // Case and a missing extension make no difference: "Icon0" and "icon0.png" lead to one entry,
  // with one reference for each load.
  const Ref<Sprite> sprite = Load(sprites, {"art", "Icon0"});
  Ref<Sprite> again;
  const auto keep = [&](Ref<Sprite> loaded) { again = loaded; };
  sprites.Load({"art", "icon0.png"}, keep, true);
  EXPECT_EQ(again, sprite) << "within the call";
  EXPECT_EQ(sprites.ReferenceCount(sprite), 2);

  EXPECT_TRUE(Load(TexturePool::Instance(), {"art", "photo.jpg"}));
  // An extension in capitals is not recognised as one. The name is put in lower case and still
  // gets ".png" added, hence "icon0.png.png" in the message.
  EXPECT_FALSE(Load(sprites, {"art", "ICON0.PNG"}));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The asset art: icon0.png.png is not a Sprite.")));
}

TEST_F(AssetPoolTest, LoadsAndUnloadsAreSpreadOverTime) {
  std::vector<Ref<Sprite>> loaded;
  for (int index = 0; index < 12; ++index) {
    sprites.Load(Icon(index), [&](Ref<Sprite> sprite) { loaded.push_back(sprite); });
  }
  // Load just queues the request; entries appear from the next step on, six of the twelve in the
  // first.
  EXPECT_EQ(sprites.Count(), 0);
  Step();
  EXPECT_EQ(sprites.Count(), 6);
  ASSERT_TRUE(StepUntil([&] { return loaded.size() == 12; }));

  for (const Ref<Sprite>& sprite : loaded) sprites.Free(sprite);
  // The delay is changed after the sprites were freed and still applies to them.
  sprites.SetDefaultReleaseAfterFree(0);
  // Each round lasts one second, 0.25 s and 0.75 s, and takes five sprites at most: 12 - 5 = 7, 7
  // - 5 = 2, then the last two.
  for (const int left : {7, 2, 0}) {
    Step(1, 0.25F);
    Idle(0.75F);
    EXPECT_EQ(sprites.Count(), left);
  }
}

TEST_F(AssetPoolTest, APauseHoldsSpritesButNotMaterials) {
  MaterialPool& materials = MaterialPool::Instance();
  materials.Free(Finish(materials.Load({"art", "stone"}))->LoadedObject());
  sprites.Free(Load(sprites, Icon(0)));
  // At time scale 0 the delay of a sprite stands still while that of a material runs on.
  // ClearAllUnused waits for no delay.
  Time::SetTimeScale(0);
  Idle(32);
  EXPECT_EQ(materials.Count(), 0);
  EXPECT_EQ(sprites.Count(), 1);
  sprites.ClearAllUnused();
  EXPECT_EQ(sprites.Count(), 0);
}

TEST_F(AssetPoolTest, ATemplateStaysForItsInstancesAndThenForItsOwnDelay) {
  PrefabPool& prefabs = PrefabPool::Instance();
  const Ref<GameObject> prefab = Load(prefabs, {"art", "Brief"});
  const Ref<GameObject> instance = prefabs.Instantiate(prefab);
  prefabs.Free(prefab);
  // The prefab's own delay of 2 s must win over this default. With 100 s the template would still
  // be there at the end.
  prefabs.SetDefaultReleaseAfterFree(100);
  Idle(5);
  // Load and Instantiate took one reference each and Free returned one, so the instance holds the
  // last, well past the 2 s.
  EXPECT_EQ(prefabs.ReferenceCount(prefab), 1);
  Destroy(instance);
  Idle(4);
  EXPECT_EQ(prefabs.Count(), 0);
}

TEST_F(AssetPoolTest, AFailedLoadCallsBackAndLeavesNothingBehind) {
  // An unknown asset, an unknown bundle and an empty ID each have to call back with null and log
  // an error.
  for (const AssetID& id : {AssetID("art", "absent"), AssetID("nowhere", "icon0"), AssetID()}) {
    EXPECT_FALSE(Load(sprites, id));
    EXPECT_FALSE(TakeErrors().empty());
  }
  Idle(20);
  EXPECT_EQ(sprites.Count(), 0);
  EXPECT_EQ(AssetManager::Bundles().Count(), 0);

  Finish(AssetManager::Dispose());
  EXPECT_FALSE(Load(sprites, Icon(0))) << "without a manifest";
  EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(AssetPoolTest, MisuseIsLogged) {
  const Ref<Sprite> sprite = Load(sprites, Icon(0));
  sprites.Free(sprite);
  // The count is already 0, so this second Free takes it to -1, which is logged.
  sprites.Free(sprite, true);
  sprites.Free(nullptr);
  EXPECT_FALSE(sprites.Retain(nullptr));
  EXPECT_THAT(TakeErrors(), ElementsAre("[SpriteCache] referenceCount is error art: icon0.png -1",
                                        HasSubstr("Try to free a null Sprite."), HasSubstr("Retain a null sprite.")));
  Idle(40);
  // An entry at -1 does not count as unused, so no delay removes it.
  EXPECT_EQ(sprites.Count(), 1);

  sprites.Clear();
  // Clear has forgotten the entry but left the sprite alive, so the pool treats it as a stranger
  // and warns.
  sprites.Free(sprite);
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("not allocated by this pool.")));
  EXPECT_TRUE(sprite);
}

TEST_F(AssetPoolTest, AnAssetDestroyedBehindThePoolsBackIsLoadedAnew) {
  // The entry outlives its sprite here. The next Load must notice that and not hand out the dead
  // object.
  DestroyImmediate(Load(sprites, Icon(0)));
  const Ref<Sprite> sprite = Load(sprites, Icon(0));
  EXPECT_TRUE(sprite);
  // With true the sprite goes without the usual delay. The bundle count reaches 0 only if neither
  // load keeps its hold on the bundle.
  sprites.Free(sprite, true);
  Idle(20);
  EXPECT_EQ(AssetManager::Bundles().Count(), 0);
}

TEST_F(AssetPoolTest, ScriptsLoadAndFreeTextures) {
  // The second pool is a separate object that nothing refers to after its call, so it may be
  // collected while its texture stays in use. Its icon1 does not show in the count of the shared
  // pool.
  Run(R"(pool = Halcyra.Singleton_Halcyra_TexturePool.Instance
         assert(pool.DefaultReleaseAfterFree == 15)
         pool:SetMaxLoadingCount(1)
         pool:Load(AssetID.New("art", "icon0"), function(loaded) texture = loaded end)
         TexturePool.New():Load(AssetID.New("art", "icon1"), function(loaded) other = loaded end, true)
         collectgarbage())");
  ASSERT_TRUE(StepUntil([&] { return Eval<bool>("texture ~= nil and other ~= nil"); }));
  EXPECT_EQ(TexturePool::Instance().Count(), 1);
  const auto texture = Eval<Ref<Texture>>("texture");
  Run("pool:Free(texture, true)");
  EXPECT_FALSE(texture);

  Run(R"(pool:Load(AssetID.New("art", "icon0"), function() end))");
  // Lua closes while the load is under way, so nobody can receive the texture. The load must still
  // finish, and leave no reference behind.
  CloseLua();
  ASSERT_TRUE(StepUntil([] {
    const AssetCache* cache = TexturePool::Instance().Find(Icon(0));
    return cache && cache->HasLoaded() && cache->ReferenceCount() == 0;
  }));
}

}  // namespace
}  // namespace Halcyra
