#include "FrameworkTest.h"
#include "assets/bundles/AssetBundleManager.h"
#include "assets/instances/GameObjectPool.h"
#include "assets/pools/Pools.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/SimulatedInput.h"
#include "engine/ui/graphics/Image.h"
#include "server/HttpServer.h"
#include "support/Pixels.h"
#include "ui/framework/effects/UIEffectMaterials.h"

namespace Testing {
namespace {

using namespace Halcyra;
using namespace Vell;
using Loopback::Fault;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// A bag as a game makes one: a template in its own bundle with a grid of four columns, whose cells are copies of an
/// inactive "Cell" with a variable table: "icon" (a pooled sprite) and "locked" (greys it). The icons of the bundle
/// "icons" are red, blue and green; those of "remote" only the update server has. Scripts open and close it through
/// `OpenBag(things)` and `CloseBag(bag)`, where a thing is {bundle, icon, locked, raise}; `raise` makes the cell
/// callback fail. Click sounds are noted in `heard`.
class Bags : public FrameworkTest {
 protected:
  Bags() {
    AddUIFrameworkCallbackConstructors(Lua());
    InstallGame({{"game.json", R"({"serverOnlyBundles": ["remote"]})"},
                 {"icons/red.png", Bitmap(4, 4, {255, 0, 0, 255}).EncodePng()},
                 {"icons/blue.png", Bitmap(4, 4, {0, 0, 255, 255}).EncodePng()},
                 {"remote/green.png", Bitmap(4, 4, {0, 255, 0, 255}).EncodePng()},
                 {"bag/bag.prefab", R"({"name": "Bag", "components": [{"type": "Canvas"},
                   {"type": "UINameTable", "binds": [["List", "@List"], ["Cell", "@Cell"]]}],
                  "children": [
                   {"name": "List", "components": [{"type": "RectTransform", "sizeDelta": [160, 160]},
                     {"type": "Image", "color": [0, 0, 0, 0]}, {"type": "RectMask"},
                     {"type": "ScrollView", "content": "@List/Content", "horizontal": false, "inertia": false},
                     {"type": "GridView", "scrollDirection": "Vertical", "arrangeCount": 4, "cellSize": [40, 40]}],
                    "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]},
                   {"name": "Cell", "active": false, "components": [{"type": "RectTransform"},
                     {"type": "UIVariableTable", "variables": [{"name": "icon", "type": "Asset"},
                       {"name": "locked", "type": "Boolean"}]},
                     {"type": "Image"}, {"type": "ClickSound", "audioAsset": "sounds:click"},
                     {"type": "UIVariableBindImage", "spriteBind": "icon"}, {"type": "UIGrayscale"},
                     {"type": "UIVariableBindGray", "variables": [{"variableName": "locked", "reverse": true}]}]}]})"}});
    AssetManager::SetDownloadingURL(server.Url());
    Run(R"(
      local assets = Qelua.Type("Halcyra.AssetManager")
      heard = {}
      ClickSound.OnClick = function(bundle, asset) heard[#heard + 1] = bundle .. ":" .. asset end

      function Things(count, each)
        local things = {}
        for index = 1, count do
          things[index] = { bundle = "icons", icon = index % 2 == 0 and "red" or "blue", locked = index % 3 == 0 }
          if each then each(index, things[index]) end
        end
        return things
      end

      function OpenBag(things)
        local bag = {}
        assets.LoadObject("bag", "bag.prefab", Vell.GameObject, function(template)
          bag.loaded = true
          -- A bundle's reference can only be given back once its load has ended.
          if bag.closed then return assets.UnloadAsseBundle("bag") end
          if not template then return end
          bag.object = Vell.Object.Instantiate(template)
          local names = bag.object:GetComponent(UINameTable)
          local cellTemplate = names:Find("Cell")
          local grid = names:Find("List"):GetComponent(GridView)
          local spare = {}
          grid.CellCountDel = function() return #things end
          grid.GetCellDel = function(index)
            local thing = things[index + 1]
            if thing.raise then error("no cell for " .. index) end
            local cell = table.remove(spare) or Vell.Object.Instantiate(cellTemplate)
            cell:SetActive(true)
            local variables = cell:GetComponent(UIVariableTable)
            variables:FindVariable("icon"):SetAsset(thing.bundle, thing.icon)
            variables:FindVariable("locked"):SetBoolean(thing.locked)
            return cell
          end
          grid.RecycleCellDel = function(_, cell) cell:SetActive(false); spare[#spare + 1] = cell end
          grid:Reload()
          grid:JumpToIndex(0)
          bag.grid = grid
        end)
        return bag
      end

      function CloseBag(bag)
        bag.closed = true
        if bag.object then Vell.Object.Destroy(bag.object) end
        if bag.loaded then assets.UnloadAsseBundle("bag") end
      end)");
  }

  /// What a bag may leave behind.
  struct Census {
    int sprites, prefabs, textures, templates, instances, bundles, effectMaterials, objects;
    bool operator==(const Census&) const = default;
    friend void PrintTo(const Census& census, std::ostream* out) {
      *out << fmt::format(
          "{} sprites, {} templates, {} textures, {} pooled templates, {} instances out, {} bundles, "
          "{} effect materials, {} objects",
          census.sprites, census.prefabs, census.textures, census.templates, census.instances, census.bundles,
          census.effectMaterials, census.objects);
    }
  };
  static Census Take() {
    return {SpritePool::Instance().Count(),
            PrefabPool::Instance().Count(),
            TexturePool::Instance().Count(),
            GameObjectPool::Instance().Count(),
            GameObjectPool::Instance().SpawnCount(),
            AssetManager::Bundles().Count(),
            UIEffectMaterials::Count(),
            ObjectCount()};
  }
  /// Past every delay: the pools' 30 seconds, then the bundles' second.
  void OutwaitTheDelays() {
    Advance(35, 0.25F);
    Advance(3, 0.25F);
    UnloadUnusedAssets();
    Step(2);
  }
  void Open(std::string_view things = "Things(10000)") { Run(fmt::format("bag = OpenBag({})", things)); }
  bool HasCells() { return Eval<bool>("bag.grid ~= nil and #bag.grid.ActiveCells > 0"); }
  void Close() { Run("CloseBag(bag)"); }

  Loopback::HttpServer server{folder.Path("game/update")};
};

TEST_F(Bags, ShowPooledIconsGreyedWhenLockedAndClickTheirSound) {
  Open();
  ASSERT_TRUE(StepUntil([&] { return HasCells(); }));
  Advance(0.5F);
  // Row by row from the top left: blue, red, blue (locked), red; the screen is 200 pixels, the bag 160 in the middle.
  const float grey = Color::Blue.Grayscale();
  EXPECT_THAT(ScreenPixel(40, 160), IsColor(Color::Blue));
  EXPECT_THAT(ScreenPixel(80, 160), IsColor(Color::Red));
  EXPECT_THAT(ScreenPixel(120, 160), IsColor({grey, grey, grey, 1}));
  EXPECT_EQ(Eval<int>("#bag.grid.ActiveCells"), 20);

  SimulatedInput::Click({80, 160});
  Step(4);
  EXPECT_EQ(Eval<std::string>("table.concat(heard, ' ')"), "sounds:click");

  Run("bag.grid:JumpToIndex(9000)");
  Step(2);
  EXPECT_EQ(Eval<int>("bag.grid.ActiveCellsStartIndex"), 9000);
  EXPECT_EQ(Eval<int>("#bag.grid.ActiveCells"), 20);
  Close();
}

TEST_F(Bags, OpenedAndClosedTwoHundredTimesLeaveEveryPoolAsTheyFoundIt) {
  // A first bag brings in what lasts: the default shaders, the font, the event system, the pools' roots.
  Open();
  ASSERT_TRUE(StepUntil([&] { return HasCells(); }));
  Close();
  OutwaitTheDelays();
  const Census before = Take();

  for (int round = 0; round < 200; ++round) {
    Open();
    ASSERT_TRUE(StepUntil([&] { return HasCells(); })) << round;
    SetGlobal("index", round * 37 % 9000);
    Run("bag.grid:JumpToIndex(index)");
    Step(2);
    Close();
    Step();
  }
  EXPECT_GT(SpritePool::Instance().Count(), 0);  // still within their delay
  OutwaitTheDelays();
  EXPECT_EQ(Take(), before);
}

TEST_F(Bags, BadInputEndsWithoutALeakOrAHang) {
  struct Case {
    const char* what;
    const char* things;
    const char* logged;  ///< Part of an error that it logs, or null.
    int closes = 1;
    int failedBundles = 0;  ///< Those that stay in the table, failed, until the game disposes of them.
  };
  server.Fail("/remote", Fault::Status(404), 100);
  const Case cases[] = {
      {"a missing icon", "Things(100, function(i, thing) if i == 2 then thing.icon = 'nothing' end end)",
       "nothing.png"},
      {"an icon whose download fails",
       "Things(100, function(i, thing) thing.bundle, thing.icon = 'remote', 'green' end)", "http load error", 1, 1},
      {"a script error inside a cell callback", "Things(100, function(i, thing) thing.raise = i == 6 end)",
       "no cell for 5"},
      {"a bag closed twice, which frees its template and its bundle twice", "Things(100)", nullptr, 2},
  };
  // Warm up as a game would, so that what lasts for the whole run is there.
  Open();
  ASSERT_TRUE(StepUntil([&] { return HasCells(); }));
  Close();
  OutwaitTheDelays();
  Census expected = Take();

  for (const Case& each : cases) {
    Open(each.things);
    ASSERT_TRUE(StepUntil([&] { return HasCells(); })) << each.what;
    // The download ends after its seven attempts.
    std::vector<std::string> logged;
    if (each.failedBundles > 0) {
      ASSERT_TRUE(StepUntil([&] {
        for (std::string& error : TakeErrors()) logged.push_back(std::move(error));
        return !logged.empty();
      })) << each.what;
    }
    Advance(1);
    for (int close = 0; close < each.closes; ++close) Close();
    OutwaitTheDelays();
    for (std::string& error : TakeErrors()) logged.push_back(std::move(error));
    if (each.logged) {
      EXPECT_THAT(logged, Contains(HasSubstr(each.logged))) << each.what;
    } else {
      EXPECT_THAT(logged, IsEmpty()) << each.what;
    }
    warnings.clear();
    expected.bundles += each.failedBundles;
    EXPECT_EQ(Take(), expected) << each.what;
  }

  // Closed before anything has loaded: the template, the sprites and the bundles come back as they arrive.
  for (int frames : {0, 1, 3}) {
    Open();
    Step(frames);
    Close();
    OutwaitTheDelays();
    EXPECT_EQ(Take(), expected) << "closed after " << frames << " frames";
  }
  EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace Testing
