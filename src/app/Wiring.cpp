#include "app/Wiring.h"

#include "actors/Register.h"
#include "app/Options.h"
#include "assets/downloads/DownloadBufferMgr.h"
#include "core/facade/ApplicationBrightness.h"
#include "core/packaged/PackageGate.h"
#include "core/scheduler/Scheduler.h"
#include "core/startup/Channel.h"
#include "core/startup/ClientSteps.h"
#include "core/startup/DeveloperGate.h"
#include "core/startup/GameManagers.h"
#include "core/startup/GameRoot.h"
#include "devtools/login/RuntimeLoginView.h"
#include "devtools/memory/TextureWindow.h"
#include "devtools/shell/RuntimeGUIMgr.h"
#include "engine/application/Application.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/ui/canvas/DrawState.h"
#include "net/NetClient.h"
#include "net/Register.h"
#include "platform/android/AssetManagerBridge.h"
#include "platform/android/ChannelAgent.h"
#include "platform/android/DeviceTool.h"
#include "platform/pc/PCPlatform.h"
#include "scene/camera/CameraDepthMgr.h"
#include "scene/culling/CameraCullObjMgr.h"
#include "scene/materials/MaterialMgr.h"
#include "scene/ordering/EffectOrderGroup.h"
#include "ui/framework/Register.h"
#include "ui/framework/controls/Buttons.h"
#include "ui/framework/richtext/RichTextFlow.h"
#include "ui/game/Register.h"
#include "ui/game/sorting/OverrideOrderGroupMgr.h"
#include "ui/game/texts/FontTextureReBuild.h"

namespace Halcyra {
namespace {

bool IsPCEdition() { return Vell::Application::Info().edition == Vell::Edition::Windows; }

/// Within a step, listeners run in the order in which they are added; the comment above each step gives that order.
void WireSteps(ClientSteps& steps) {
  // starting: the schedulers. The package version check follows in GameRoot.
  steps.starting.Add([] { Scheduler::Instance(); });
  // The PC edition's channel, before the scripts read its code or its launch records; it ends with the application.
  steps.starting.Add([] {
    if (!IsPCEdition() || PCPlatform::Instance().IsChannelInitialised()) return;
    PCPlatform::Instance().InitPCChannel();
    Vell::Application::Quitting().Add([] { PCPlatform::Instance().GameExit(); });
  });

  // update: the PC channel's per-frame work.
  steps.update.Add([] {
    if (IsPCEdition()) PCPlatform::Instance().Update();
  });

  // gui: the developer GUI, drawn over the memory inspector and the download buffers' view; it draws only while its
  // gate is open.
  steps.gui.Add([] { RuntimeGUIMgr::Instance().OnGUI(); });

  // enteringGame: the default UI material's shader, then the UI sorting manager.
  steps.enteringGame.Add([] { Vell::UI::DefaultMaterial()->SetShader(Vell::Shader::Find("UI/UIZTestOff")); });

  // bindingScripts: each module's callback constructors.
  steps.bindingScripts.Add(AddNetCallbackConstructors);
  steps.bindingScripts.Add(AddUIFrameworkCallbackConstructors);
  steps.bindingScripts.Add(AddUIGameCallbackConstructors);
  steps.bindingScripts.Add(AddActorsCallbackConstructors);

  // scriptsStarted: the click sound, which goes to the root's PlayAudio.
  steps.scriptsStarted.Add([](GameRoot& /*root*/) {
    ClickSound::OnClick() = [](const std::string& bundle, const std::string& asset) {
      if (GameRoot* root = GameRoot::Instance()) root->PlayAudio(bundle, asset);
    };
  });

  // fixQueryDue: nothing here; GameRoot sends the hot-fix query itself, just before.

  // lowMemory: the memory report.

  // stopping: the links that the game's scripts opened; a receive under way would keep each alive for good.
  steps.stopping.Add(&NetClient::CloseAll);
}

/// Each manager's slots; `GameRoot` calls them in the order that the game's life requires.
void WireManagers(GameManagers& managers) {
  managers.overrideOrderGroupMgr = {.onGameStartup = [] { OverrideOrderGroupMgr::Instance().OnGameStartup(); },
                                    .onGameStop = [] { OverrideOrderGroupMgr::Instance().OnGameStop(); }};
  managers.fontTextureReBuild = {.update = [] { FontTextureReBuild::Instance().Update(); },
                                 .onGameStop = [] { FontTextureReBuild::Instance().OnGameStop(); }};
  managers.materialMgr = {.onGameStartup = [] { MaterialMgr::Instance().OnGameStartup(); },
                          .update = [] { MaterialMgr::Instance().Update(); },
                          .onGameStop = [] { MaterialMgr::Instance().OnGameStop(); }};
  managers.downloadBufferMgr = {.update = &DownloadBufferMgr::Update,
                                .onGUI = &DownloadBufferMgr::OnGUI,
                                .onGameStop = &DownloadBufferMgr::OnGameStop};
  managers.cameraCullObjMgr.onGameStop = [] { CameraCullObjMgr::Instance().OnGameStop(); };
  managers.richTextGroup.onGameStop = &RichTextGroup::ClearPool;
  managers.effectOrderGroup.onGameStop = &EffectOrderGroup::OnGameStop;
  managers.gpuInstancingOrderGroup.onGameStop = &GPUInstancingOrderGroup::OnGameStop;
  managers.cameraDepthMgr.onGameStop = [] { CameraDepthMgr::Instance().OnGameStop(); };
}

/// The channel's facts come from its SDK through the Java side. The encryption key stays unset: here the channel
/// supplies none.
void WireChannel(Channel& channel) {
  channel.id = &ChannelAgent::GetChannelID;
  channel.encryptKey = &ChannelAgent::GetEncryptKey;
  channel.initUrl = &ChannelAgent::GetInitUrl;
  channel.initData = &ChannelAgent::GetInitData;
  channel.deviceId = &DeviceTool::GetDeviceID;
  channel.pcChannelId = [] { return PCPlatform::Instance().GetPCChannelID(); };
  channel.reqOrvoPay = &PCPlatform::ReqOrvoPay;
  channel.reqWmqPay = &PCPlatform::ReqWmqPay;
  channel.reqOmrithPay = &PCPlatform::ReqOmrithPay;
  channel.onLogin = [] { PCPlatform::Instance().OnLogin(); };
}

/// The window's brightness is an attribute of the activity's window, which the device bridge reaches.
void WireActivityWindow(ActivityWindow& window) {
  window.setBrightness = &DeviceTool::SetScreenBrightness;
  window.brightness = &DeviceTool::GetScreenBrightness;
}

/// The Android edition's packaged files are inside the application, where only the platform's asset manager reads
/// them; the PC edition's are plain files.
void WirePackage(PackageGate& gate) {
  if (IsPCEdition()) return;
  gate.readAll = &AssetManagerBridge::ReadAllBytes;
  gate.list = &AssetManagerBridge::List;
}

/// The developer GUI answers for the gate. A developer run opens it before start-up, as a script would; with a source
/// folder it also runs that folder's loose scripts.
void WireDeveloperGate(DeveloperGate& gate, const Options& options) {
  if (options.dev) RuntimeGUIMgr::Instance().ForceOpenGUI();
  if (options.dev && !options.source.empty()) RuntimeGUIMgr::Instance().GetLoginView().UseLocalLuaForThisRun();
  gate.isOpen = [] { return RuntimeGUIMgr::Instance().IsGUIOpening(); };
  gate.init = [] { RuntimeGUIMgr::Instance().Init(); };
  gate.showLoginWindow = [](Vell::Action play) { RuntimeGUIMgr::Instance().ShowLoginWindow(std::move(play)); };
  gate.deleteSwitches = &RuntimeGUIMgr::DelAllCache;
  gate.useLocalLua = [] { return RuntimeGUIMgr::Instance().IsUseLocalLuaFile(); };
  gate.debugLuaBundles = [] { return RuntimeGUIMgr::Instance().IsDebugLuaAB(); };
  gate.dataPath = &RuntimeGUIMgr::GetDataPath;
  gate.update = [] { RuntimeGUIMgr::Instance().Update(); };
  gate.graphicMemoryInfo = &TextureWindow::GetGraphicMemoryInfo;
  gate.textureWindowUpdate = &TextureWindow::Update;
  gate.textureWindowOnGUI = &TextureWindow::OnGUI;
}

}  // namespace

void WireModules(const Options& options) {
  WireSteps(ClientSteps::Instance());
  WireManagers(GameManagers::Instance());
  WireDeveloperGate(DeveloperGate::Instance(), options);
  WireChannel(Channel::Instance());
  WireActivityWindow(ActivityWindow::Instance());
  WirePackage(PackageGate::Instance());
}

}  // namespace Halcyra
