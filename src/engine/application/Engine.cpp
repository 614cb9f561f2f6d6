/*
 * Runs the engine from start to end, one frame per `Step`. A frame takes input and loads, then the
 * physics steps that are due, updates, animation and late updates, and last the drawing and the
 * clean-up. Listeners join through the events of `Phase`, components through `FrameHooks`, and
 * waiting tasks resume at fixed points between them.
 */
#include "engine/application/Engine.h"

#include <array>

#include "engine/application/Application.h"
#include "engine/application/Time.h"
#include "engine/base/Singleton.h"
#include "engine/gui/Gui.h"
#include "engine/object/FrameHooks.h"
#include "engine/object/ObjectTable.h"
#include "engine/object/SceneManager.h"
#include "engine/tasks/Task.h"

namespace Vell {
namespace {

struct Phases : Singleton<Phases> {
  std::array<Event<>, static_cast<size_t>(FramePhase::Count)> events;
};

void Run(std::initializer_list<FramePhase> phases) {
  for (const FramePhase phase : phases) Engine::Phase(phase).InvokeGuarded();
}

// Pending components are started first, so that those made since the last hook can take part in
// this one.
void Run(Hook hook, void (Component::*callback)()) {
  FrameHooks& hooks = FrameHooks::Instance();
  hooks.StartPending();
  hooks.ForEach(hook, [callback](Component& component) { (component.*callback)(); });
}

}  // namespace

Engine::Engine() {
  // Made first so that they end last: every other singleton may still use them as it goes.
  Application::Info();
  Time::RealTime();
  Phases::Instance();
  FrameHooks::Instance();
  ObjectTable::Instance();
  RegisterEngine();
}

// Components hear of the end while their scenes still stand. The singletons go last, as objects
// may use them while they are destroyed.
Engine::~Engine() {
  Application::ReportQuit();
  SceneManager::UnloadAll();
  ObjectTable::Instance().DestroyAll();
  EndSingletons();
}

void Engine::Step(float seconds) {
  ObjectTable& objects = ObjectTable::Instance();
  Time::BeginFrame(seconds);
  Run({FramePhase::Input, FramePhase::Loads});

  // May run several times in a frame or not at all, depending on the time gathered.
  while (Time::NextPhysicsStep()) {
    Run(Hook::PhysicsStep, &Component::OnPhysicsStep);
    Run({FramePhase::Physics});
    RunningTask::ResumeAll(Wait::Point::AfterPhysicsStep);
  }

  // Needed even after the physics loop, which may not have run, so that starts come before
  // `PreUpdate`.
  FrameHooks::Instance().StartPending();
  Run({FramePhase::PreUpdate});
  Run(Hook::Update, &Component::OnUpdate);
  Run({FramePhase::PostUpdate});
  RunningTask::ResumeAll(Wait::Point::AfterUpdate);
  Run({FramePhase::Animation});
  Run(Hook::LateUpdate, &Component::OnLateUpdate);
  Run({FramePhase::Effects});
  // What the updates destroyed is gone before layout and drawing.
  objects.DestroyPending();

  if (!FrameHooks::Instance().IsEmpty(Hook::GUI)) Gui::Start();
  Run({FramePhase::Layout, FramePhase::Cameras, FramePhase::Overlay, FramePhase::GUI});
  RunningTask::ResumeAll(Wait::Point::EndOfFrame);
  Run({FramePhase::Capture, FramePhase::Present});

  objects.DestroyPending();
  SceneManager::RunPending();
  // Comes last, after the second round of destruction and any scene change, so that their objects
  // are deleted in this frame too.
  objects.DeleteDestroyed();
}

// `at` throws for a value outside the array, such as `Count` itself.
Event<>& Engine::Phase(FramePhase phase) { return Phases::Instance().events.at(static_cast<size_t>(phase)); }

}  // namespace Vell
