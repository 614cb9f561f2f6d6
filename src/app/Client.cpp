/*
 * Sets up one run of a packed game, drives its frames and works out the exit status. The
 * constructor goes from class registration and settings to the screen, the module wiring and the
 * first scene, and later stages use what earlier ones stored. `Run` then repeats `Step` until a
 * quit request, a signal or the frame limit ends the loop. Errors of the start are gathered from
 * the log into `startErrors`, which the constructor or `Step` puts on screen when the run shows
 * failures.
 */
#include "app/Client.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "app/Modules.h"
#include "app/StartupErrorScreen.h"
#include "app/Wiring.h"
#include "core/startup/GameRoot.h"
#include "engine/application/Application.h"
#include "engine/application/Engine.h"
#include "engine/application/Settings.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/bundles/JsonAssets.h"
#include "engine/graphics/ScreenCapture.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/window/Screen.h"
#include "engine/window/Window.h"
#include "platform/Register.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr float HeadlessFrameTime = 1.0F / 60;

// The handler only stores the number here and `IsOver` looks at it between frames, so a signal
// lets the current frame finish. 0 means that none has come.
volatile std::sig_atomic_t receivedSignal = 0;

/// Without a slash at its end, since other paths are made by appending to it.
std::string AbsolutePath(const Files::Path& path) {
  // Appending an empty name and normalising leaves exactly one slash at the end, which
  // `parent_path` drops: from /home/me, both "demo" and "demo/" give "/home/me/demo".
  return (std::filesystem::absolute(path) / "").lexically_normal().parent_path().string();
}

/// The folder of one game's data: its product name or, when the settings give none, the packed game's folder name
/// and the start of the MD5 of its absolute path, so that two such games keep apart.
std::string DataFolderName(const std::string& gamePath) {
  // A slash would split the name into two folder levels, so "Red/Blue" becomes "Red_Blue".
  if (Settings::Find("productName")) return Strings::Replace(Application::ProductName(), "/", "_");
  const Files::Path game(gamePath);
  return fmt::format("{}-{}", game.filename().string(), Md5::Of(game.string()).ToString().substr(0, 8));
}

// Runs the pending load at once, so that a scene without a `GameRoot` fails here. Otherwise `Step`
// would take the phase for `Waiting` in every frame.
void LoadFirstScene() {
  const std::string name = Settings::Get("firstScene", "scenes/Startup");
  std::optional<SceneSource> scene = FindSceneFile(name);
  if (!scene) throw Error("The first scene, {}, is not among the game's resources", name);
  SceneManager::SetFirstScene(std::move(*scene));
  SceneManager::LoadFirstScene();
  SceneManager::RunPending();
  if (!GameRoot::Instance()) throw Error("The first scene, {}, gives no GameRoot", name);
}

/// Measures a window's frames, and holds them to the target frame rate.
class FramePacer {
 public:
  // Waits from the start of the last frame, not from now, so the frame's own work counts: at a
  // rate of 50, a frame that took 15 ms sleeps 5 ms more, and one that took 30 ms does not sleep.
  // A rate of 0 or less sets no wait. The result includes the sleep.
  float NextFrame() {
    if (const int rate = Application::TargetFrameRate(); rate > 0) {
      std::this_thread::sleep_until(last + std::chrono::duration<double>(1.0 / rate));
    }
    const Clock::time_point previous = std::exchange(last, Clock::now());
    return std::chrono::duration<float>(last - previous).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
};

}  // namespace

Client::Client(Engine& engine, Options given) : engine(engine), options(std::move(given)) {
  if (!Files::FolderExists(Files::Path(options.game) / "AssetBundle")) {
    throw Error("There is no packed game in {}; halcyra-pack makes one", options.game);
  }
  RegisterClient();
  RegisterType<StartupErrorScreen>();
  DescribeApplication();
  // `ShowsFailures` asks whether there is a script, so this must precede the first call of it.
  if (!options.script.empty()) script.emplace(options.script);
  // The capture path may lie in the persistent data folder, which `DescribeApplication` has just
  // set.
  if (script && options.dev) loginPilot.emplace(LoginCapturePath());
  OpenScreen();
  // Listens before the wiring and the first scene, so that the errors they log reach the error
  // screen.
  if (ShowsFailures()) GatherStartErrors();
  WireModules(options);
  // Before anything reaches the Java side, so that no answer of it is lost.
  StartPlatform();
  try {
    LoadFirstScene();
  } catch (const std::exception& failure) {
    if (!ShowsFailures()) throw;
    Log::Error(failure.what());
    ShowStartError();
  }
}

void Client::GatherStartErrors() {
  errorLog = Log::Received().Add([this](const std::string& text, const std::string& trace, LogKind kind) {
    if (kind == LogKind::Info || kind == LogKind::Warning) return;
    startErrors += fmt::format("{}{}{}\n", text, trace.empty() ? "" : "\n", trace);
  });
}

void Client::ShowStartError() {
  startErrorScreen = Create<GameObject>("StartupError");
  startErrorScreen->AddComponent<StartupErrorScreen>().SetText(
      startErrors.empty() ? "The start ended without an error message; the terminal may say more." : startErrors);
}

void Client::DescribeApplication() const {
  Settings::Load(options.game);
  // Comes after the settings are loaded, so that the option wins over the game's own value.
  // `Options::Parse` lets only "android" and "windows" through, so whatever is not the first is
  // the second.
  if (!options.edition.empty()) {
    Settings::Set("edition", options.edition);
    Application::Info().edition = options.edition == "android" ? Edition::Android : Edition::Windows;
  }
  ApplicationInfo& info = Application::Info();
  info.headless = options.headless;
  info.arguments = options.arguments;
  // Must be set before the data path, whose default folder name is made from it.
  info.gamePath = AbsolutePath(options.game);
  info.persistentDataPath =
      AbsolutePath(options.data.empty() ? DataRoot() / DataFolderName(info.gamePath) : Files::Path(options.data));
  if (!options.source.empty()) info.sourcePath = AbsolutePath(options.source);
  Files::CreateFolders(info.persistentDataPath);
}

void Client::OpenScreen() const {
  if (options.headless) return Screen::SetResolution(options.width, options.height, false);
  if (!Window::HasDisplay()) throw Error("There is no display; --headless runs the game off screen");
  Window::Open({Application::ProductName(), options.width, options.height});
}

void Client::Step(float seconds) {
  engine.Step(seconds);
  ++frames;
  // An unattended run would never end; in a window the developer reads the error, and may still look around.
  const GameRoot* root = GameRoot::Instance();
  const GameRoot::Phase phase = root ? root->GetPhase() : GameRoot::Phase::Waiting;
  // Drops what was logged before the game ran, so that a later failed start shows only its own
  // errors.
  if (phase == GameRoot::Phase::Running) startErrors.clear();
  if (phase == GameRoot::Phase::Failed && !ShowsFailures()) Application::Quit(1);
  if (phase == GameRoot::Phase::Failed && ShowsFailures() && !startErrorScreen) ShowStartError();
  if (loginPilot) loginPilot->Update();
  if (script) script->Update();
}

// The picture goes beside the final screenshot and is a PNG whatever that one is: "out/end.jpg"
// gives "out/end-login.png".
std::string Client::LoginCapturePath() const {
  if (options.screenshot.empty()) return Application::PersistentDataPath() + "/developer-login.png";
  Files::Path path(options.screenshot);
  return (path.parent_path() / (path.stem().string() + "-login.png")).string();
}

bool Client::IsOver() const {
  return Application::IsQuitRequested() || receivedSignal != 0 || (options.frames > 0 && frames >= options.frames);
}

int Client::Run() {
  FramePacer pacer;
  while (!IsOver()) Step(options.headless ? HeadlessFrameTime : pacer.NextFrame());
  if (!options.screenshot.empty()) ScreenCapture::ToFile(options.screenshot);

  // A game that did not start has failed, however its window was closed.
  if (startErrorScreen && receivedSignal == 0) return std::max(1, Application::ExitStatus());
  if (Application::IsQuitRequested()) return Application::ExitStatus();
  // Follows the shell's convention: SIGINT, which is 2, gives 130, and SIGTERM, which is 15, gives
  // 143.
  if (receivedSignal != 0) return 128 + receivedSignal;
  // Only the frame limit leads here, since quits and signals have returned above.
  if (script && !script->IsFinished()) throw Error("{} has not finished after {} frames", options.script, frames);
  return 0;
}

void HandleSignals() {
  for (const int number : {SIGINT, SIGTERM}) {
    std::signal(number, [](int received) {
      receivedSignal = received;
      std::signal(received, SIG_DFL);  // A second one ends a game that is stuck.
    });
  }
  // Writing to a closed pipe or socket then fails with an error instead of ending the process.
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace Halcyra
