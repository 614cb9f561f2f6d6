#pragma once

#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/object/Ref.h"

#include "app/DeveloperLoginPilot.h"
#include "app/Options.h"
#include "app/ScriptRun.h"

namespace Vell {
class Engine;
class GameObject;
}  // namespace Vell

namespace Halcyra {

/// One run of a packed game on an engine.
class Client {
 public:
  /// Sets everything up and asks for the first scene. Throws, saying why, when the game cannot be run.
  Client(Vell::Engine& engine, Options options);

  /// Runs frames until the game, the script, the frame limit or a signal ends the run. Returns the exit status.
  int Run();
  /// Runs one frame that covers that many seconds.
  void Step(float seconds);

 private:
  void DescribeApplication() const;
  /// Where a scripted developer run saves its picture of the developer login window.
  std::string LoginCapturePath() const;
  void OpenScreen() const;
  bool IsOver() const;
  /// In a window, a failed start stays on screen; elsewhere it ends the run.
  bool ShowsFailures() const { return !options.headless && !script; }
  void GatherStartErrors();
  void ShowStartError();

  Vell::Engine& engine;
  Options options;
  std::optional<ScriptRun> script;
  std::optional<DeveloperLoginPilot> loginPilot;  ///< In a scripted developer run.
  int frames = 0;
  Vell::Subscription errorLog;  ///< Gathers the errors of a start that has not yet run, for the error screen.
  std::string startErrors;
  Vell::Ref<Vell::GameObject> startErrorScreen;
};

/// Has the termination signals end `Client::Run` in good order.
void HandleSignals();

}  // namespace Halcyra
