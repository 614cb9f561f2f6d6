/*
 * Builds a small scene that breaks several rules, runs the checker over it and compares the
 * reported errors, then removes most offenders and checks again. Errors are taken after each run,
 * so a list holds what that run reported. The messages end in the active scene's name, which is
 * why a named scene is made first.
 */
#include "engine/graphics/Mesh.h"
#include "engine/object/SceneManager.h"
#include "scene/PictureTest.h"
#include "scene/optimiser/SceneOptimize.h"

namespace Halcyra {
namespace {

using namespace Testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using SceneCheckTest = PictureTest;

TEST_F(SceneCheckTest, TheCheckerNamesEffectsCollidersAndWaterThatBreakTheRules) {
  SceneManager::SetActiveScene(SceneManager::CreateScene("Town_Main"));
  Provide("refracting", MaterialOf(R"(shader "Water/RefractWaveWater"
fragment
  void main() { fragColor = vec4(0, 0, 1, 1); }
end)"));
  Provide("quad", PrimitiveMesh(Primitive::Quad));
  // Wall is a collider under "Models", Pond uses the refracting shader, Smoke has particles
  // without GameObjectAttach, and Torch has GameObjectAttach without CameraCullObj. Lamp has both
  // components and must not be named.
  GameObject& root = Spawn(R"({"name": "Main", "components": [{"type": "SceneOptimize"}], "children": [
      {"name": "Models", "children": [{"name": "Wall", "components": [{"type": "BoxCollider"}]}]},
      {"name": "Waters", "children": [{"name": "Pond", "components": [
        {"type": "MeshFilter", "mesh": "quad"}, {"type": "MeshRenderer", "materials": ["refracting"]}]}]},
      {"name": "Smoke", "components": [{"type": "ParticleSystem"}]},
      {"name": "Torch", "components": [{"type": "GameObjectAttach"}],
       "children": [{"name": "Flame", "components": [{"type": "ParticleSystem"}]}]},
      {"name": "Lamp", "components": [{"type": "GameObjectAttach"}, {"type": "CameraCullObj"}]}]})");
  root.SetName("Main");
  SceneOptimizeHelper& checker = root.RequireComponent<SceneOptimize>().SceneHelper();

  checker.CheckScene(false);
  EXPECT_THAT(TakeErrors(),
              ElementsAre("场景中的粒子特效请严格使用GameObjectAttach来加载，通知特效处理, Smoke,   Town_Main",
                          "场景中的粒子特效没用使用CullObj，通知特效处理, Torch,   Town_Main",
                          "场景中存在非法组件，请通知地编 进行一健优化Town_Main",
                          "场景中的水请不要再使用RefractWaveWater, Pond,   Town_Main"));
  EXPECT_FALSE(checker.isAllowHighPerformance);

  // Passing true reports one error fewer for the same scene and sets the flag that the first run
  // left false.
  checker.CheckScene(true);
  EXPECT_EQ(TakeErrors().size(), 3);
  EXPECT_TRUE(checker.isAllowHighPerformance);

  for (const char* path : {"Main/Models/Wall", "Main/Smoke", "Main/Torch"}) Destroy(*GameObject::Find(path));
  // Gives the destroyed objects a frame to go, so the next check finds only the pond.
  Step();
  checker.CheckScene(false);
  EXPECT_THAT(TakeErrors(), ElementsAre("场景中的水请不要再使用RefractWaveWater, Pond,   Town_Main"));
  // A checker made by a script, without a SceneOptimize component behind it, must run and report
  // nothing.
  Run("local checker = SceneOptimizeHelper.New() checker:CheckScene(true) checker:CheckSceneModel()");
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace Halcyra
