/*
 * Runs the diagnostics bench as a scene component that owns the tabs, corner texts, hot spot and
 * window. OnCreate registers the live instance and starts the frame rate and log parts, and
 * OnStart hands the parts to the dockers and the workbench. Each update polls the opening gesture
 * and feeds the frame rate; each GUI pass draws the tips, the window if open, and the corner
 * texts. The window is fitted round screen space already claimed by the texts and the developer
 * GUI.
 */
#include "devtools/diagnostics/DiagnosticsSystem.h"

#include <vector>

#include "devtools/shell/RuntimeGUIMgr.h"
#include "engine/application/Application.h"
#include "engine/application/Time.h"
#include "engine/base/Singleton.h"
#include "engine/gui/Gui.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/window/Screen.h"

namespace Halcyra {

using namespace Vell;

namespace {

struct Live : Singleton<Live> {
  Ref<DiagnosticsSystem> instance;
};

}  // namespace

DiagnosticsSystem* DiagnosticsSystem::Instance() { return Live::Instance().instance.Get(); }

void DiagnosticsSystem::OnCreate() {
  // Returns before registering, so Instance doesn't come to point at a bench that is being
  // removed.
  if (!Application::IsDevelopmentBuild() && destroyOnRelease) return Destroy(Ref<Object>(&GetGameObject()));
  Live::Instance().instance = this;
  if (makePersistent) GetGameObject().DontDestroyOnLoad();
  fpsProfiler.Initialize();
  log.Initialize();
}

void DiagnosticsSystem::OnStart() {
  dockers.AddDocker(generic);
  dockers.AddDocker(fpsProfiler);
  dockers.AddDocker(memoryProfiler);
  // Tabs appear in the order added. The workbench keeps plain pointers to these members, so they
  // must live as long as it does.
  workbench.AddTab(generic);
  workbench.AddTab(fpsProfiler);
  workbench.AddTab(memoryProfiler);
  workbench.AddTab(log);
}

void DiagnosticsSystem::OnUpdate() {
  // The gesture is polled only while the window is shut.
  if (!showWorkbench && hotspot.IsTrigger()) showWorkbench = true;
  // With the window open, captured errors count as noticed; once it is shut, a new error is needed
  // to bring the tip back.
  if (showWorkbench && generic.ErrorTips()) log.SetHasError(false);
  // Unscaled time keeps the frame rate true when the game is slowed or paused.
  fpsProfiler.Update(Time::UnscaledDeltaTime());
}

void DiagnosticsSystem::OnGUI() {
  // The error tip takes precedence, so the two tips aren't drawn together.
  if (generic.ErrorTips() && log.HasError()) {
    hotspot.DrawErrorTips();
  } else if (generic.HotspotTips()) {
    hotspot.DrawClickTips();
  }
  // What the developer GUI keeps on the screen: the corners go past it, and the window keeps clear of both.
  std::vector<Rect> claimed;
  if (const RuntimeGUIMgr* developer = RuntimeGUIMgr::Existing()) claimed = developer->ClaimedScreen();
  // Comes before CornerRects so that the window avoids the texts as they are now.
  dockers.UpdateTexts();
  if (showWorkbench) {
    std::vector<Rect> taken = dockers.CornerRects(claimed);
    taken.insert(taken.end(), claimed.begin(), claimed.end());
    DrawWorkbench(taken);
  }
  dockers.DrawTexts(claimed);
}

void DiagnosticsSystem::DrawWorkbench(std::span<const Rect> taken) {
  static constexpr float gap = 4;  // Pixels between the window and what it keeps clear of.
  const auto width = static_cast<float>(Screen::Width());
  const auto height = static_cast<float>(Screen::Height());
  const bool portrait = width < height;
  const float across = portrait ? DiagnosticsWorkbench::virtualShorter : DiagnosticsWorkbench::virtualLonger;
  const float down = portrait ? DiagnosticsWorkbench::virtualLonger : DiagnosticsWorkbench::virtualShorter;
  // Screen pixels per virtual unit, separately for each axis. Room is sought in pixels, as the
  // taken rectangles are, and the result is divided back because the GUI scale multiplies it
  // again: with a unit of 2, an x of 10 goes to 20 and returns to 10.
  const Vector2 unit(width / across, height / down);
  const Rect wanted = DiagnosticsWorkbench::WindowRect(portrait);
  workbenchDrawn = DiagnosticsWorkbench::ClearRoom(
      {Vector2::Scale(wanted.Position(), unit), Vector2::Scale(wanted.Size(), unit)}, taken, gap);
  const Vector2 scale = Gui::Scale();
  Gui::SetScale(unit);
  showWorkbench = workbench.Draw({workbenchDrawn.x / unit.x, workbenchDrawn.y / unit.y, workbenchDrawn.width / unit.x,
                                  workbenchDrawn.height / unit.y});
  // Restored so that the corner texts drawn next aren't scaled.
  Gui::SetScale(scale);
}

void DiagnosticsSystem::OnDestroy() {
  Ref<DiagnosticsSystem>& instance = Live::Instance().instance;
  // A newer bench may have registered since; destroying an older one must not clear it.
  if (instance.Get() == this) instance = {};
}

void DiagnosticsSystem::Describe(TypeBuilder<DiagnosticsSystem>& type) {
  type.Field("makePersistent", &DiagnosticsSystem::makePersistent)
      .Field("destroyOnRelease", &DiagnosticsSystem::destroyOnRelease)
      .Field("hotspot", &DiagnosticsSystem::hotspot)
      .Field("generic", &DiagnosticsSystem::generic)
      .Field("fpsProfiler", &DiagnosticsSystem::fpsProfiler)
      .Field("memoryProfiler", &DiagnosticsSystem::memoryProfiler)
      .Field("log", &DiagnosticsSystem::log)
      .Field("showWorkbench", &DiagnosticsSystem::showWorkbench)
      .StaticProperty("Instance", &DiagnosticsSystem::Instance)
      .Property("showWorkbench", &DiagnosticsSystem::ShowWorkbench, &DiagnosticsSystem::SetShowWorkbench)
      .Property("generic", &DiagnosticsSystem::Generic)
      .Property("fpsProfiler", &DiagnosticsSystem::FPSProfiler)
      .Property("log", &DiagnosticsSystem::Log);
}

}  // namespace Halcyra
