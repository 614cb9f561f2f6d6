#include "devtools/login/RuntimeGUIResMgr.h"
#include "devtools/login/RuntimeLoginView.h"
#include "devtools/scene/RuntimeSceneDriver.h"
#include "devtools/scene/RuntimeSceneView.h"
#include "devtools/scene/SceneDriver.h"
#include "devtools/shell/RuntimeGUIMgr.h"
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/gui/Gui.h"
#include "engine/input/SimulatedInput.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "pack/Packer.h"
#include "server/DevelopmentServer.h"
#include "server/HttpServer.h"
#include "support/client/ClientTest.h"

using namespace Halcyra;
using namespace Vell;
using testing::Contains;
using testing::HasSubstr;

namespace {

constexpr const char* settings = R"({"layers": {"Walkable": 8}})";

/// A developer run of the real client whose development server has a scene with walkable ground, the follow camera,
/// the shadow projector and the default test character; the package has the character's test animator graph.
class FetchedSceneTest : public Testing::ClientTest {
 protected:
  FetchedSceneTest() : server(folder.Path("served/update")) {
    Loopback::ServeDevelopment(server, folder.Path("served/update"));
    options.dev = true;
    options.arguments.push_back("developerQueryUrl=" + server.Url("/query.php"));
    Pack(
        {{"game.json", settings}, {"resources/TestController/Role/1201_ Controller2.asset", R"({"type": "AnimatorGraph",
             "parameters": [["status", "Int"]],
             "layers": [{"states": [{"name": "idle", "loop": true, "clip": {"length": 1}},
                                    {"name": "run", "loop": true, "clip": {"length": 1}}]}]})"}});
    for (const auto& [path, bytes] :
         Source{{"game.json", settings},
                {"lua/lib/startup.lua", "Origin = 'server'"},
                {"scenes/map/yard_main/Yard_Main.scene", R"({"objects": [
                {"name": "Main", "position": [2, 0, 3], "components": [{"type": "SceneOptimize"}]},
                {"name": "Ground", "layer": 8, "position": [0, -0.5, 0],
                 "components": [{"type": "BoxCollider", "size": [60, 1, 60]}]}]})"},
                {"scenes_prefab/CameraFollow.prefab", R"({"name": "CameraRig", "components": [{"type": "CameraFollow"}],
                "children": [{"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]}]})"},
                {"misc/projector_prefab/HardShadowProjector.prefab", R"({"name": "HardShadowProjector", "components": [
                {"type": "Projector"}, {"type": "ShadowProjector", "lightForward": [0, -1, 0.3]}]})"},
                {"actors/role/1201001_prefab/1201001.prefab", R"({"name": "Tester",
                "children": [{"name": "Model", "components": [{"type": "Animator"}]}]})"}}) {
      folder.Write("newer/" + path, bytes);
    }
    Pack::PackGame(folder.Path("newer"), folder.Path("served"));
  }

  static RuntimeGUIMgr& Manager() { return RuntimeGUIMgr::Instance(); }

  /// How many times the server was asked for the data bundles' digest list.
  int DigestListRequests() const {
    int count = 0;
    for (const Loopback::HttpRequest& request : server.Requests()) count += request.path.ends_with("/md5_list.txt");
    return count;
  }

  Loopback::HttpServer server;
};

}  // namespace

TEST_F(FetchedSceneTest, AFetchedScenesCharacterWalksCameraRelativeOnW) {
  Launch();
  Step();
  ASSERT_TRUE(StepUntil([] { return !Manager().GetLoginView().UpdateUrl().empty(); }));

  // The tool window's button opens the scene window, whose first opening starts the bundle loader.
  ASSERT_TRUE(Gui::Press("工具箱"));
  Step(2);
  ASSERT_TRUE(Gui::Press("场景编辑"));
  Step(2);
  RuntimeSceneView& view = Manager().GetSceneView();
  ASSERT_TRUE(view.IsOpening());
  EXPECT_TRUE(view.isInited);
  EXPECT_TRUE(RuntimeGUIResMgr::Instance().HasManifest());
  EXPECT_EQ(DigestListRequests(), 1);
  EXPECT_THAT(Gui::Labels(), Contains("F1_BS_BaoFengTa_Main"));

  view.sceneName = "Yard_Main";
  ASSERT_TRUE(Gui::Press("进入场景"));
  Step(2);
  EXPECT_FALSE(view.IsOpening());
  Advance(0.6F);
  GameObject* main = GameObject::Find("Main");
  ASSERT_TRUE(main);
  const auto* driver = main->GetComponent<RuntimeSceneDriver>();
  ASSERT_TRUE(driver);
  ASSERT_TRUE(driver->player);
  EXPECT_EQ(driver->player->Name(), "Tester(Clone)");
  ASSERT_TRUE(driver->cameraFollow);
  ASSERT_TRUE(driver->animator);
  ASSERT_TRUE(driver->animator->Controller()) << "the packaged test graph";
  Transform& body = driver->player->GetTransform();
  EXPECT_NEAR(Vector3::Distance(body.Position(), {2, 0, 3}), 0, 1e-3F);
  Step(30);  // The follow camera settles behind the character.

  const Vector3 start = body.Position();
  Vector3 heading = Camera::Main()->GetTransform().Forward();
  heading.y = 0;
  heading = heading.Normalized();
  SimulatedInput::KeyDown(KeyCode::W);
  Step(31);
  EXPECT_EQ(driver->animator->GetInteger("status"), 1);
  SimulatedInput::KeyUp(KeyCode::W);
  Step(2);
  Vector3 walked = body.Position() - start;
  EXPECT_NEAR(walked.y, 0, 1e-3F) << "on the ground";
  walked.y = 0;
  EXPECT_GT(walked.Magnitude(), 2);
  EXPECT_GT(Vector3::Dot(walked.Normalized(), heading), 0.995F) << "along the camera's heading";
  // The last key move's target lies eight units on: its end sets the status back.
  Advance(2);
  EXPECT_EQ(driver->animator->GetInteger("status"), 0);

  // A second opening does not start the loader again; a template that does not load places nothing, one that does
  // places one instance.
  RuntimeViewMgr::Instance().OpenView(RuntimeViewName::SCENE_EDIT);
  Step(2);
  EXPECT_EQ(DigestListRequests(), 1);
  view.bundleName = "misc/projector_prefab";
  view.asssetName = "None.prefab";
  ASSERT_TRUE(Gui::Press("加载对象"));
  Step(2);
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("不存在资源, misc/projector_prefab, None.prefab")));
  const auto Placed = [] {
    int count = 0;
    for (const Ref<GameObject>& object : AllObjects<GameObject>())
      count += object->Name() == "HardShadowProjector(Clone)";
    return count;
  };
  EXPECT_EQ(Placed(), 1) << "the driver's own";
  view.asssetName = "HardShadowProjector.prefab";
  ASSERT_TRUE(Gui::Press("加载对象"));
  Step(2);
  EXPECT_EQ(Placed(), 2);

  // With the start-up component there, the editor's driver removes its own object.
  GameObject& editor = Spawn(R"({"name": "EditorDriver"})");
  editor.AddComponent<SceneDriver>();
  Step();
  EXPECT_FALSE(GameObject::Find("EditorDriver"));
}
