/*
 * Starts the game and checks that the names its Lua scripts rely on exist in the global table.
 * Each test hands a list of dotted names to Missing, which runs a Lua search inside the game's own
 * state and returns those it could not find, so a failure prints the absent names themselves.
 * Further Lua expressions check what mere presence cannot show: that two names reach the same
 * object, that callback constructors return the function given to them, and that certain globals
 * stay nil.
 */
#include "support/client/ClientTest.h"

namespace {

using ::testing::IsEmpty;

/// Looks each dotted name up in the game's state, as a script would, and gives those that are nil or fail.
constexpr const char* FindMissing = R"(
  local function lookup(path)
    local value = _G
    for part in path:gmatch("[^.]+") do
      local ok, found = pcall(function() return value[part] end)
      if not ok or found == nil then return nil end
      value = found
    end
    return value
  end
  return function(names)
    local missing = {}
    for name in names:gmatch("%S+") do
      if lookup(name) == nil then missing[#missing + 1] = name end
    end
    return table.concat(missing, " ")
  end)";

// Start has to come before Missing, since the search runs in the state that the game creates.
class ScriptingNamesTest : public Testing::ClientTest {
 protected:
  // The Lua text is wrapped in a function that is called at once, so evaluating it yields the
  // inner search function, which is then called with the names. Any whitespace separates names,
  // line breaks included. For example, a list of GameRoot and Nope.X gives back Nope.X, since the
  // walk stops at the first nil part. A value of false counts as present.
  std::string Missing(const char* names) {
    return Eval<Qelua::LuaFunction>(fmt::format("(function() {} end)()", FindMissing))
        .Call<std::string>(std::string(names));
  }
};

TEST_F(ScriptingNamesTest, EveryClassTheScriptsCallIsAGlobalUnderItsName) {
  Start();
  // An empty result means that nothing is missing. A class newly bound for the scripts is covered
  // only once its name is added to the list.
  EXPECT_EQ(Missing(R"(
    GameRoot EncryptMgr StreamingAssets Scheduler SignalHandle LuaConsole ListenTrigger I18N GameLayers UtilVx MD5 MD52
    StringUtil ApplicationBrightness QeluaProfile AssetID AssetBundleFileInfo TexturePool InstantiateQueue
    RuntimeAssetHelper WriteHandle DownloadHandlerBundle DownloadBufferMgr EditorResourceMgr ZipUtils NetClient
    NetClientExtensions ChannelAgent ChannelUserInfo DeviceTool NetWorkState WebView AudioRecorder AudioVoCara
    AudioPlayer ImagePicker DialogManager LocalNotification ClipboardTool ImageTool PCPlatform EmbedWebView
    KyrnAndroidHardwareTrackManager KyrnHardwareTrackManager
    ClickManager UIDrag ListViewDelegate ListViewCell ListViewSimpleDelegate PageViewSimpleDelegate UIJoystick
    OcclusionObject)"),
            "");
}

TEST_F(ScriptingNamesTest, TheFrameworkTableHoldsItsClassesSingletonsAndCallbackConstructors) {
  Start();
  Restart();  // The new state is bound as fully as the first.
  // Names with several dots are walked part by part, so Halcyra.NetClient.ConnectDelegate also
  // requires the Halcyra table and its NetClient entry.
  EXPECT_EQ(Missing(R"(
    Halcyra.CircleImage Halcyra.ToggleClickHandler Halcyra.ListView Halcyra.UIBlock Halcyra.CameraEnvLighting
    Halcyra.LoadRawImageURL Halcyra.UIVariableBind
    Halcyra.Singleton_FontTextureReBuild.Instance Halcyra.Singleton_OverrideOrderGroupMgr.Instance
    Halcyra.Singleton_Halcyra_TexturePool.Instance Halcyra.Singleton_RuntimeGUIMgr.Instance
    Halcyra.Singleton_MaterialMgr.Instance
    Halcyra.EventTriggerListener.PointerEventDelegate Halcyra.EventTriggerListener.BaseEventDelegate
    Halcyra.EventTriggerListener.AxisEventDelegate Halcyra.ToggleClickHandler.PointerEventDelegate
    Halcyra.NetClient.ConnectDelegate Halcyra.NetClient.DisconnectDelegate Halcyra.NetClient.ReceiveDelegate
    Halcyra.NetClient.SendDelegate Halcyra.ListView.GetCellDelegate Halcyra.ListView.CellCountDelegate
    Halcyra.ListView.GetCellSizeDelegate Halcyra.ListView.RecycleCellDelegate)"),
            "");
  // The short and the qualified names must be one and the same table, not copies. The delegate
  // constructors hand back the plain function, so a script may pass either the function or the
  // wrapped form.
  EXPECT_TRUE(Eval<bool>(R"(
    Halcyra.ListView == ListView and Halcyra.ToggleClickHandler == ToggleClickHandler
    and Halcyra.ToggleClickHandler.PointerEventDelegate(print) == print
    and Halcyra.EventTriggerListener.AxisEventDelegate(print) == print
    and Halcyra.Singleton_MaterialMgr.Instance == MaterialMgr.Instance)"));
}

TEST_F(ScriptingNamesTest, ClassTablesHoldTheirCallbackConstructorsAndEnumerations) {
  Start();
  // These callback types and enumerations hang on the global class tables themselves, without the
  // Halcyra prefix.
  EXPECT_EQ(Missing(R"(
    NetClientExtensions.ReceiveMessageDelegate ListenTrigger.TriggerEnterDelegate
    UIDrag.DropCallBackAction
    ClickManager.GroundCallback
    ListViewDelegate.NumberOfCellsDelegate ListViewDelegate.CellViewSizeDelegate ListViewDelegate.CellViewDelegate
    ListViewCell.RefreshCell ListViewSimpleDelegate.NumberOfCellsDelegate ListViewSimpleDelegate.CellSizeDelegate
    ListViewSimpleDelegate.CellRefreshDelegate PageViewSimpleDelegate.NumberOfCellsDelegate
    PageViewSimpleDelegate.CellRefreshDelegate PageViewSimpleDelegate.CellRecycleDelegate
    UIJoystick.JoystickMode.Fixed UIJoystick.JoystickMode.Dynamic UIJoystick.JoystickMode.LocalDynamic
    OcclusionObject.OcclusionItme)"),
            "");
  // The enumeration is reachable through its class and as a global of its own, with equal values.
  // A new OcclusionItme starts with no renderer.
  EXPECT_TRUE(Eval<bool>(R"(
    UIJoystick.JoystickMode.Dynamic == JoystickMode.Dynamic and UIDrag.DropCallBackAction(print) == print
    and OcclusionObject.OcclusionItme.New().renderer == nil)"));
}

TEST_F(ScriptingNamesTest, TheEngineAndPlatformTablesAndTheGeneralCallbacksAreThere) {
  Start();
  // Generic types appear under flat names, with the type arguments joined by underscores, as in
  // System.Action_bool_string, because a Lua field name written after a dot cannot hold angle
  // brackets.
  EXPECT_EQ(Missing(R"(
    Vell.GameObject Vell.UI Vell.MeshRenderer Vell.BoxCollider Vell.SphereCollider Vell.CapsuleCollider
    Vell.MeshCollider Vell.ClipPlayer Vell.AnimationClip Vell.ClipState Vell.BoneWeight
    Vell.RenderTexture Vell.Rigidbody System.Collections.List_string System.Collections.List_Sprite System.IO.File System.IO.Directory System.IO.Path System.GC System.Uri
    System.Action System.Action_bool System.Action_int System.Action_float System.Action_string
    System.Action_bool_string System.Action_bool_int System.Action_int_string System.Action_string_string
    System.Action_float_float System.Action_int_float_float System.Action_bool_int_string
    System.Action_bool_string_string System.Func_bool System.Func_int_int System.Func_float_bool System.Predicate_int
    System.Predicate_string System.Comparison_int System.Comparison_string)"),
            "");
}

TEST_F(ScriptingNamesTest, TheStartupScriptFindsItsGlobalsAndModules) {
  Start();
  // The beats are checked down to Add and Remove, and Wait down to its functions, because an empty
  // table under the right name would satisfy a check of the table alone.
  EXPECT_EQ(Missing(R"(
    GAME_ASSETBUNDLE VELL_ANDROID print_log print_warning print_error c_print UpdateBeat.Add UpdateBeat.Remove
    LateUpdateBeat.Add LateUpdateBeat.Remove FixedUpdateBeat.Add FixedUpdateBeat.Remove struct.pack struct.unpack
    Wait.Frame Wait.Seconds Wait.PhysicsStep Wait.EndOfFrame Wait.For Wait.Run Wait.Stop)"),
            "");
  // The order of the terms matters, as Lua evaluates them from left to right. The cjson modules
  // must already be loaded before any require here, while mime.core must still be absent and load
  // only on demand, so its nil check stands ahead of the require that would fill the entry.
  EXPECT_TRUE(Eval<bool>(R"(
    GAME_ASSETBUNDLE == true and VELL_ANDROID == true and VELL_EDITOR == nil and AddLuaBundle == nil
    and QueryData == nil and package.loaded.cjson and require("cjson") == package.loaded.cjson
    and package.loaded["cjson.safe"] and require("cjson.safe") == package.loaded["cjson.safe"] and package.loaded["mime.core"] == nil
    and type(require("mime.core")) == "table")"));
}

}  // namespace
